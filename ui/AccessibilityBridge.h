// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace zenni::ui {

// Where the bridge that hands the window to screen readers differs between
// platforms: AT-SPI on Linux, UI Automation on Windows (Qt's windows platform).

// Whether the bridge turns each control's box from the toolkit's logical
// pixels into screen pixels itself, as UI Automation does; AT-SPI hands the box
// on as it is, so there the window gives it in screen pixels.
bool bridgeGivesScreenPixels();

// Whether the bridge tells of a control that loses the focus to no other as a
// focus change to it: UI Automation does (the toolkit clears the focus of a
// greyed control with a focus event for that control), and a screen reader
// would then name a box the player has left, after the news; Orca says nothing
// of it. Where it does, the window takes the focus before the control greys.
bool bridgeTellsOfAClearedFocus();

// Whether a step's news take the focus to be told, as an object of their own,
// rather than being announced. Orca (AT-SPI) flashes an announcement on a
// braille display for a few seconds, then shows again the line of whatever had
// the focus: on a display alone, the line would go back to an old screen. What
// takes the focus it names, and keeps on the line, and reads again on
// where-am-I. UI Automation and the browser's page keep announcements.
bool bridgeGivesNewsTheFocus();

} // namespace zenni::ui
