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
// where-am-I. In the browser's page each notice is an element that takes the
// page's focus (PageMirror), for the same reasons, and since a live region's
// news come after whatever the focus says. UI Automation keeps announcements.
bool bridgeGivesNewsTheFocus();

// Whether a screen reader names the control that takes the focus before any
// notice told with it, cutting the notice short: on the desktop, where the
// toolkit tells the focus change at once, so that a step's news then go in the
// name of the window that takes the focus (ScreenReaderNews). Not in the page,
// whose focus goes to the notice itself.
bool bridgeNamesTheFocusFirst();

} // namespace zenni::ui
