// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

namespace zenni::ui {

// In a browser a screen reader reads the page, where the window is only a
// picture on a canvas. There the page is given a copy of the window for it,
// inside one element of the role that a single-widget application whose keys
// are its own takes (WAI-ARIA's "application"), so that screen readers with a
// browse mode (Orca, NVDA, JAWS) pass the keys on to the quiz: each shown
// control as an element of its role (ControlCopies), the step's news as
// elements that take the page's focus (PageNotices), and the page's focus on
// what holds the window's. Activating a copy, as a screen reader does to press
// or tick, does what a click on the control does. Elsewhere it does nothing:
// the desktop's bridges read the window itself.
void mirrorInPage(QWidget& window);

} // namespace zenni::ui
