// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Control.h"

#include <array>

namespace zenni::model {

// The window as designed: every control in its initial state, in stacking order
// from the bottom up, one row per control and indexed by Name.
const std::array<Control, kControlCount>& design();

// The label that gives the verdict on each answer, and the credit line, which
// tells nothing of the play.
inline constexpr Name kVerdictLabel = Name::Label23;
inline constexpr Name kCreditLine = Name::Label30;

// One control as designed.
inline const Control& designOf(Name name) {
    return design()[indexOf(name)];
}

} // namespace zenni::model
