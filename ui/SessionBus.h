// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

namespace zenni::ui {

// Before the application object: where the toolkit reaches screen readers over
// a D-Bus session bus and the machine has none, tells D-Bus not to launch one,
// which would leave files in the player's home folder (with no session bus
// there is no screen reader to reach anyway). Elsewhere, Windows among them, it
// does nothing.
void keepSessionBusFromLaunching();

} // namespace zenni::ui
