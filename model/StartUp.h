// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Routing.h"
#include "WindowModel.h"

#include <string>

namespace zenni::model {

// The window's Load: both timers stand armed in the design and are switched off
// before the window is first shown.
void Form1Load(WindowModel& window, const EventArgs& args);

// Builds the window model in its initial state and raises Load on Form1.
WindowModel startUp(std::string decimalSeparator, const Router& router);

} // namespace zenni::model
