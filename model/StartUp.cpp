// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "StartUp.h"

namespace zenni::model {

WindowModel startUp(std::string decimalSeparator, const Router& router) {
    WindowModel window(std::move(decimalSeparator));
    router.raise(window, Name::Form1, Event::Load);
    // Whoever shows the window reads it whole; nothing is pending before that.
    window.takeChanges();
    return window;
}

} // namespace zenni::model
