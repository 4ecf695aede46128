// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "PageMirror.h"

#ifdef __EMSCRIPTEN__

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>
#include <set>
#include <string>

namespace zenni::ui {

namespace {

using emscripten::val;

// The toolkit's own mirror (Qt 6.8) is switched on by a button of its own that a
// player must first find; even then it gives a check box no name, a label as a
// text field and no element the focus, and it drops announcements. This one
// takes its place: the toolkit's button is taken away, so that its mirror never
// starts beside this one.
constexpr const char* kToolkitMirrorButton = "button.hidden-visually-read-by-screen-reader";
// A few notices are kept in the log, as on the desktop; a screen reader reads
// each as it is added.
constexpr int kNoticesKept = 8;

// What the page shows a screen reader of one control.
struct Copy {
    std::string role; // ARIA's; empty for a line of text
    std::string name;
    std::string checked; // "true", "false", or empty where it does not apply
    bool disabled = false;
    QRect box; // in the window
};

bool operator==(const Copy& a, const Copy& b) {
    return a.role == b.role && a.name == b.name && a.checked == b.checked &&
           a.disabled == b.disabled && a.box == b.box;
}

std::string ariaRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
        return "button";
    case QAccessible::CheckBox:
        return "checkbox";
    case QAccessible::RadioButton:
        return "radio";
    case QAccessible::StaticText:
        return {};
    default:
        // The pictures and the drawn lines.
        return "img";
    }
}

class PageMirror;
PageMirror* mirror = nullptr; // the toolkit's update handler takes no context

class PageMirror : public QObject {
public:
    explicit PageMirror(QWidget& window)
        : QObject(&window)
        , window_(window) {
        mirror = this;
        refresh_.setSingleShot(true);
        refresh_.setInterval(0);
        connect(&refresh_, &QTimer::timeout, this, &PageMirror::refresh);
        qApp->installEventFilter(this);
        QAccessible::installUpdateHandler(&PageMirror::accessibilityUpdate);
        refresh_.start();
    }
    ~PageMirror() override {
        QAccessible::installUpdateHandler(nullptr);
        mirror = nullptr;
    }

    void clicked(const std::string& id) {
        for (const auto& [control, element] : elements_) {
            if (element["id"].as<std::string>() == id) {
                if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                    button->click();
                }
                return;
            }
        }
    }

private:
    static void accessibilityUpdate(QAccessibleEvent* event) {
        if (!mirror) {
            return;
        }
        if (event->type() == QAccessible::Announcement) {
            mirror->addNotice(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
        }
        mirror->refresh_.start();
    }

    // The page is brought up to date once the window has dealt with what came:
    // anything it shows differently is repainted, and the focus moves by events.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusIn:
        case QEvent::EnabledChange:
        case QEvent::DynamicPropertyChange:
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && (widget == &window_ || window_.isAncestorOf(widget))) {
                refresh_.start();
            }
            break;
        default:
            break;
        }
        return false;
    }

    // The toolkit's box under the window's canvas, where the page's focus may
    // rest and from which keys go on to the window.
    bool findBox() {
        if (!box_.isUndefined()) {
            return true;
        }
        const QWindow* handle = window_.windowHandle();
        if (!handle) {
            return false;
        }
        const std::string canvasKey = "!qtwindow" + std::to_string(handle->winId());
        const val canvas = val::module_property("specialHTMLTargets")[canvasKey];
        if (canvas.isUndefined() || canvas.isNull()) {
            return false;
        }
        val box = canvas["parentElement"].call<val>("querySelector",
                                                    std::string(".qt-window-a11y-container"));
        if (box.isNull()) {
            return false;
        }
        canvas_ = canvas;
        box_ = box;
        const val document = box["ownerDocument"];
        root_ = document.call<val>("createElement", std::string("div"));
        root_.call<void>("setAttribute", std::string("role"), std::string("application"));
        root_.call<void>("setAttribute", std::string("tabindex"), std::string("-1"));
        root_.call<void>("setAttribute", std::string("id"), std::string("zenni-window"));
        style(root_, QRect(QPoint(), window_.size()));
        log_ = document.call<val>("createElement", std::string("div"));
        log_.call<void>("setAttribute", std::string("role"), std::string("log"));
        log_.call<void>("setAttribute", std::string("id"), std::string("zenni-news"));
        style(log_, QRect(0, 0, 1, 1));
        box_.call<void>("appendChild", root_);
        box_.call<void>("appendChild", log_);
        // The toolkit lays its button in the box as it shows the window, once.
        removeToolkitMirrorButton();
        return true;
    }

    static void style(val element, const QRect& box) {
        val style = element["style"];
        style.set("position", std::string("absolute"));
        style.set("left", std::to_string(box.x()) + "px");
        style.set("top", std::to_string(box.y()) + "px");
        style.set("width", std::to_string(box.width()) + "px");
        style.set("height", std::to_string(box.height()) + "px");
        style.set("overflow", std::string("hidden"));
        style.set("color", std::string("transparent"));
        style.set("outline", std::string("none"));
        style.set("pointerEvents", std::string("none"));
    }

    void addNotice(const QString& text) {
        if (!findBox()) {
            pending_ << text;
            return;
        }
        val notice = log_["ownerDocument"].call<val>("createElement", std::string("div"));
        notice.set("textContent", text.toStdString());
        // Numbered, so that one can tell how many were told in all.
        notice.call<void>("setAttribute", std::string("id"),
                          "zenni-notice-" + std::to_string(++told_));
        log_.call<void>("appendChild", notice);
        while (log_["childElementCount"].as<int>() > kNoticesKept) {
            log_.call<void>("removeChild", log_["firstElementChild"]);
        }
    }

    void refresh() {
        if (!findBox()) {
            refresh_.start(100); // the window not yet in the page
            return;
        }
        refresh_.setInterval(0);
        for (const QString& text : std::exchange(pending_, {})) {
            addNotice(text);
        }
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&window_);
        if (!window) {
            return;
        }
        setAttribute(root_, "aria-label", window->text(QAccessible::Name).toStdString());

        std::set<QObject*> shown;
        val after = val::null();
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            if (!child || !child->object() || child->state().invisible ||
                child->role() == QAccessible::Notification) {
                continue;
            }
            const Copy copy = copyOf(*child);
            val element = elementFor(child->object());
            update(element, child->object(), copy);
            // In the window's order, which is the design's.
            const val expected = after.isNull() ? root_["firstChild"] : after["nextSibling"];
            if (!expected.strictlyEquals(element)) {
                root_.call<void>("insertBefore", element, expected);
            }
            after = element;
            shown.insert(child->object());
        }
        // The focus moves on before the copy that held it goes, which would
        // leave it on the page's body, out of the window's reach.
        followFocus();
        for (auto it = elements_.begin(); it != elements_.end();) {
            if (!shown.contains(it->first)) {
                it->second.call<void>("remove");
                copies_.erase(it->first);
                it = elements_.erase(it);
            } else {
                ++it;
            }
        }
    }

    Copy copyOf(QAccessibleInterface& control) const {
        Copy copy;
        copy.role = ariaRole(control.role());
        copy.name = control.text(QAccessible::Name).toStdString();
        const QAccessible::State state = control.state();
        if (control.role() == QAccessible::CheckBox || control.role() == QAccessible::RadioButton) {
            copy.checked = state.checked ? "true" : "false";
        }
        copy.disabled = state.disabled;
        if (const auto* widget = qobject_cast<const QWidget*>(control.object())) {
            copy.box = QRect(widget->mapTo(&window_, QPoint()), widget->size());
        }
        return copy;
    }

    val elementFor(QObject* control) {
        if (const auto it = elements_.find(control); it != elements_.end()) {
            return it->second;
        }
        val element = root_["ownerDocument"].call<val>("createElement", std::string("div"));
        element.call<void>("setAttribute", std::string("id"),
                           "zenni-control-" + std::to_string(++serial_));
        element.call<void>("setAttribute", std::string("tabindex"), std::string("-1"));
        element.call<void>("addEventListener", std::string("click"),
                           val::module_property("zenniPageMirrorClicked"));
        elements_.emplace(control, element);
        return element;
    }

    // Only what changed is written, so that a screen reader hears of no change
    // that is none.
    void update(val element, QObject* control, const Copy& copy) {
        if (const auto it = copies_.find(control); it != copies_.end() && it->second == copy) {
            return;
        }
        setAttribute(element, "role", copy.role);
        if (copy.role.empty()) {
            element.set("textContent", copy.name);
            setAttribute(element, "aria-label", {});
        } else {
            element.set("textContent", std::string());
            setAttribute(element, "aria-label", copy.name);
        }
        setAttribute(element, "aria-checked", copy.checked);
        setAttribute(element, "aria-disabled", copy.disabled ? "true" : "");
        style(element, copy.box);
        copies_[control] = copy;
    }

    static void setAttribute(val element, const std::string& name, const std::string& value) {
        if (value.empty()) {
            if (element.call<bool>("hasAttribute", name)) {
                element.call<void>("removeAttribute", name);
            }
        } else if (const val now = element.call<val>("getAttribute", name);
                   now.isNull() || now.as<std::string>() != value) {
            element.call<void>("setAttribute", name, value);
        }
    }

    // The page's focus follows the window's while it is in the toolkit's part
    // of the page (on the window's canvas, which a screen reader cannot read, or
    // on a copy), or on nothing: the page holds nothing but the window.
    void followFocus() {
        // The toolkit's part is a shadow tree, whose focused element the
        // document does not name.
        val focused = box_.call<val>("getRootNode")["activeElement"];
        if (focused.isNull() || focused.isUndefined()) {
            const val document = root_["ownerDocument"];
            const val active = document["activeElement"];
            if (!active.isNull() && !active.strictlyEquals(document["body"])) {
                return;
            }
            focused = active;
        }
        // The window's own focus, whether or not the page is the active window.
        QWidget* widget = window_.focusWidget();
        val target = root_;
        if (const auto it = elements_.find(widget); widget && it != elements_.end()) {
            target = it->second;
        }
        if (!focused.strictlyEquals(target)) {
            val options = val::object();
            options.set("preventScroll", true);
            target.call<void>("focus", options);
        }
    }

    void removeToolkitMirrorButton() {
        for (val button = box_.call<val>("querySelector", std::string(kToolkitMirrorButton));
             !button.isNull();
             button = box_.call<val>("querySelector", std::string(kToolkitMirrorButton))) {
            button.call<void>("remove");
        }
    }

    QWidget& window_;
    QTimer refresh_;
    val canvas_ = val::undefined();
    val box_ = val::undefined();
    val root_ = val::undefined();
    val log_ = val::undefined();
    std::map<QObject*, val> elements_;
    std::map<QObject*, Copy> copies_;
    QStringList pending_;
    int serial_ = 0;
    int told_ = 0;
};

void pageMirrorClicked(val event) {
    if (mirror) {
        mirror->clicked(event["currentTarget"]["id"].as<std::string>());
    }
}

EMSCRIPTEN_BINDINGS(zenni_page_mirror) {
    emscripten::function("zenniPageMirrorClicked", &pageMirrorClicked);
}

} // namespace

void mirrorInPage(QWidget& window) {
    new PageMirror(window);
}

} // namespace zenni::ui

#else

namespace zenni::ui {

void mirrorInPage(QWidget&) {}

} // namespace zenni::ui

#endif
