// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

namespace zenni::ui {

// In a browser a screen reader reads the page, where the window is only a
// picture on a canvas. There the page is given a copy of the window for it: each
// shown control as an element of its role (a button, a check box, a line of
// text, a picture) with its accessible name and state, the page's focus on the
// copy of the control that holds the window's, and every notice added to a log
// that a screen reader reads out in turn. A click on a copy, as a screen reader
// makes to press or tick, clicks the control. Elsewhere it does nothing: the
// desktop's bridges read the window itself.
void mirrorInPage(QWidget& window);

} // namespace zenni::ui
