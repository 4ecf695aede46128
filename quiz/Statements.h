// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Routing.h"

namespace zenni::quiz {

// The statements screen: the three statements and their six boxes.
inline constexpr model::Name kStatementsScreen[] = {
    model::Name::Label25, model::Name::Label26, model::Name::Label27,
    model::Name::Check1,  model::Name::Check2,  model::Name::Check3,
    model::Name::Check4,  model::Name::Check5,  model::Name::Check6};

// Tick of Timer1, armed by the fifth drop: the matching board gives way to the
// three statements and their check boxes.
void Timer1Timer(model::WindowModel& window, const model::EventArgs& args);

// A click on one box of a statement's pair, after its checked state has toggled:
// scores the right box and closes the pair. The third answer arms Timer2, whose
// tick builds the result screen.
void BoxClick(model::WindowModel& window, const model::EventArgs& args);

} // namespace zenni::quiz
