// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Routing.h"
#include "WindowModel.h"

#include <string>

namespace zenni::model {

// Builds the window model in its initial state and raises Load on Form1 (the
// quiz's handler, quiz::Form1Load, switches the timers off).
WindowModel startUp(std::string decimalSeparator, const Router& router);

} // namespace zenni::model
