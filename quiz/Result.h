// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Routing.h"

namespace zenni::quiz {

// Tick of Timer2, armed by the third statement answer: the statements give way to
// the book picture and the result line with the score and its grade.
void Timer2Timer(model::WindowModel& window, const model::EventArgs& args);

} // namespace zenni::quiz
