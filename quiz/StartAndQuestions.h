// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Routing.h"

namespace zenni::quiz {

// The window's Load: both timers stand armed in the design and are switched off
// before the window is first shown.
void Form1Load(model::WindowModel& window, const model::EventArgs& args);

// The start button: the portrait and the button give way to the first question.
void Command1Click(model::WindowModel& window, const model::EventArgs& args);

// A click on one of the three options of a single-choice question: scores the
// right option, writes the verdict and puts the next question (or, after the
// third, the matching board) in place.
void OptionClick(model::WindowModel& window, const model::EventArgs& args);

} // namespace zenni::quiz
