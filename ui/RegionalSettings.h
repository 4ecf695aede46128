// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

namespace zenni::ui {

// The decimal separator of the player's regional settings, for the number cells.
std::string systemDecimalSeparator();

} // namespace zenni::ui
