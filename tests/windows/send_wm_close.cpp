// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// Closes the quiz's window as another Windows program does (a task manager, a
// script, a shutdown): it posts WM_CLOSE to the top-level window titled «Зэнни».
// Exits 0 once posted, 1 if no such window is found.
#include <windows.h>

int main() {
    HWND window = FindWindowW(nullptr, L"\u0417\u044d\u043d\u043d\u0438");
    return window && PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
}
