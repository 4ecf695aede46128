// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// A UI Automation client, as a Windows screen reader is one: it finds the
// window titled «Зэнни», asks for its tree and listens for focus changes, and
// says what it reads on standard output in UTF-8, a line each, fields split by
// tabs. It reads its orders from standard input, a line each:
//   tree     every element under the window, depth first: "element", its depth,
//            control type, box in screen pixels (left top width height) and
//            name; "focused" and the name of each that holds the keyboard focus;
//            then "end" and the number of calls that failed
//   hammer MS  walks the whole tree again and again, as screen readers do, for
//            MS milliseconds; then "walked", the number of walks done, of calls
//            that failed, and the longest walk in ms
// Each focus change comes, whenever it happens, as "focus", the control type
// and the name. "ready" says the window is found and the handler set; "error"
// and a reason end it. For tst_wine_program, under Wine.
#include <initguid.h>

#include <windows.h>

#include <uiautomation.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace {

CRITICAL_SECTION outputLock;

std::string utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

// A name on one line: its line breaks as "\n", its tabs as "\t".
std::wstring oneLine(const std::wstring& text) {
    std::wstring line;
    for (const wchar_t c : text) {
        if (c == L'\n') {
            line += L"\\n";
        } else if (c == L'\t') {
            line += L"\\t";
        } else if (c != L'\r') {
            line += c;
        }
    }
    return line;
}

void say(const std::wstring& line) {
    EnterCriticalSection(&outputLock);
    const std::string bytes = utf8(line) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), DWORD(bytes.size()), &written,
              nullptr);
    LeaveCriticalSection(&outputLock);
}

struct Read {
    std::wstring name;
    int controlType = 0;
    double box[4] = {0, 0, 0, 0};
    int failures = 0;
};

Read read(IUIAutomationElement* element) {
    Read r;
    BSTR name = nullptr;
    if (SUCCEEDED(element->get_CurrentName(&name))) {
        r.name = oneLine(name ? name : L"");
        SysFreeString(name);
    } else {
        ++r.failures;
    }
    CONTROLTYPEID type = 0;
    if (SUCCEEDED(element->get_CurrentControlType(&type))) {
        r.controlType = type;
    } else {
        ++r.failures;
    }
    RECT box{};
    if (SUCCEEDED(element->get_CurrentBoundingRectangle(&box))) {
        r.box[0] = box.left;
        r.box[1] = box.top;
        r.box[2] = box.right - box.left;
        r.box[3] = box.bottom - box.top;
    } else {
        ++r.failures;
    }
    return r;
}

// The names of the elements that hold the keyboard focus. Wine 10 answers no
// property through the COM client's GetCurrentPropertyValue, and its
// GetFocusedElement gives the desktop, so these come from the flat node API, as
// a screen reader's own UI Automation layer walks the tree.
HUIANODE navigate(HUIANODE from, NavigateDirection direction, int& failures) {
    UiaCondition all{ConditionType_True};
    UiaCacheRequest request{&all, TreeScope_Element,         nullptr, 0, nullptr,
                            0,    AutomationElementMode_Full};
    SAFEARRAY* data = nullptr;
    BSTR structure = nullptr;
    HUIANODE node = nullptr;
    if (FAILED(UiaNavigate(from, direction, &all, &request, &data, &structure))) {
        ++failures;
        return nullptr;
    }
    if (data) {
        LONG at[2] = {0, 0};
        VARIANT v;
        VariantInit(&v);
        if (SUCCEEDED(SafeArrayGetElement(data, at, &v))) {
            UiaHUiaNodeFromVariant(&v, &node);
        }
        SafeArrayDestroy(data);
    }
    SysFreeString(structure);
    return node;
}

// `node`'s name, if it holds the focus.
void addIfFocused(HUIANODE node, std::vector<std::wstring>& names) {
    VARIANT focused;
    VariantInit(&focused);
    if (SUCCEEDED(UiaGetPropertyValue(node, UIA_HasKeyboardFocusPropertyId, &focused)) &&
        focused.vt == VT_BOOL && focused.boolVal == VARIANT_TRUE) {
        VARIANT name;
        VariantInit(&name);
        if (SUCCEEDED(UiaGetPropertyValue(node, UIA_NamePropertyId, &name)) && name.vt == VT_BSTR) {
            names.push_back(oneLine(name.bstrVal ? name.bstrVal : L""));
        }
        VariantClear(&name);
    }
    VariantClear(&focused);
}

void focusedBelow(HUIANODE parent, std::vector<std::wstring>& names, int& failures) {
    for (HUIANODE node = navigate(parent, NavigateDirection_FirstChild, failures); node;) {
        addIfFocused(node, names);
        focusedBelow(node, names, failures);
        HUIANODE next = navigate(node, NavigateDirection_NextSibling, failures);
        UiaNodeRelease(node);
        node = next;
    }
}

std::vector<std::wstring> focusedNames(HWND window, int& failures) {
    std::vector<std::wstring> names;
    HUIANODE root = nullptr;
    if (FAILED(UiaNodeFromHandle(window, &root)) || !root) {
        ++failures;
        return names;
    }
    addIfFocused(root, names);
    focusedBelow(root, names, failures);
    UiaNodeRelease(root);
    return names;
}

// Every element below `parent`, depth first; `each` is given each one read.
template <typename Each>
int walk(IUIAutomationTreeWalker* walker, IUIAutomationElement* parent, int depth, Each each) {
    int failures = 0;
    IUIAutomationElement* child = nullptr;
    if (FAILED(walker->GetFirstChildElement(parent, &child))) {
        return 1;
    }
    while (child) {
        const Read r = read(child);
        failures += r.failures;
        each(depth, child, r);
        failures += walk(walker, child, depth + 1, each);
        IUIAutomationElement* next = nullptr;
        if (FAILED(walker->GetNextSiblingElement(child, &next))) {
            ++failures;
            next = nullptr;
        }
        child->Release();
        child = next;
    }
    return failures;
}

class FocusWatch : public IUIAutomationFocusChangedEventHandler {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IUIAutomationFocusChangedEventHandler)) {
            *object = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override {
        const Read r = read(sender);
        say(L"focus\t" + std::to_wstring(r.controlType) + L"\t" + r.name);
        return S_OK;
    }

private:
    std::atomic<ULONG> references_{1};
};

std::string nextOrder() {
    std::string line;
    char c = 0;
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &got, nullptr) && got == 1) {
        if (c == '\n') {
            return line;
        }
        if (c != '\r') {
            line += c;
        }
    }
    return line.empty() ? std::string("quit") : line;
}

} // namespace

int main() {
    InitializeCriticalSection(&outputLock);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HWND window = nullptr;
    for (int i = 0; i < 1200 && !window; ++i) {
        window = FindWindowW(nullptr, L"Зэнни");
        if (!window) {
            Sleep(100);
        }
    }
    if (!window) {
        say(L"error\tno window titled Зэнни");
        return 1;
    }
    IUIAutomation* automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                __uuidof(IUIAutomation), reinterpret_cast<void**>(&automation)))) {
        say(L"error\tno UI Automation client");
        return 1;
    }
    IUIAutomationElement* root = nullptr;
    IUIAutomationCondition* all = nullptr;
    IUIAutomationTreeWalker* walker = nullptr;
    if (FAILED(automation->ElementFromHandle(window, &root)) ||
        FAILED(automation->CreateTrueCondition(&all)) ||
        FAILED(automation->CreateTreeWalker(all, &walker))) {
        say(L"error\tthe window's element or a tree walker");
        return 1;
    }
    FocusWatch focusWatch;
    if (FAILED(automation->AddFocusChangedEventHandler(nullptr, &focusWatch))) {
        say(L"error\tno focus events");
        return 1;
    }
    say(L"ready");
    for (std::string order = nextOrder(); order != "quit"; order = nextOrder()) {
        if (order == "tree") {
            int failures = 0;
            const auto tell = [&](int depth, IUIAutomationElement*, const Read& r) {
                wchar_t box[96];
                swprintf(box, 96, L"%.0f %.0f %.0f %.0f", r.box[0], r.box[1], r.box[2], r.box[3]);
                say(L"element\t" + std::to_wstring(depth) + L"\t" + std::to_wstring(r.controlType) +
                    L"\t" + box + L"\t" + r.name);
            };
            tell(0, root, read(root));
            failures += walk(walker, root, 1, tell);
            for (const std::wstring& name : focusedNames(window, failures)) {
                say(L"focused\t" + name);
            }
            say(L"end\t" + std::to_wstring(failures));
        } else if (order.rfind("hammer ", 0) == 0) {
            const DWORD lasting = DWORD(std::stoul(order.substr(7)));
            long walks = 0, failures = 0;
            DWORD longest = 0;
            const DWORD began = GetTickCount();
            do {
                const DWORD walkBegan = GetTickCount();
                failures += walk(walker, root, 1, [](int, IUIAutomationElement*, const Read&) {});
                ++walks;
                longest = std::max(longest, GetTickCount() - walkBegan);
            } while (GetTickCount() - began < lasting);
            say(L"walked\t" + std::to_wstring(walks) + L"\t" + std::to_wstring(failures) + L"\t" +
                std::to_wstring(longest));
        }
    }
    automation->RemoveAllEventHandlers();
    walker->Release();
    all->Release();
    root->Release();
    automation->Release();
    CoUninitialize();
    return 0;
}
