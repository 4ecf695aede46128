// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Control.h"

#include <array>

namespace zenni::model {

// The window as designed: every control in its initial state, in stacking order
// from the bottom up, one row per control and indexed by Name.
const std::array<Control, kControlCount>& design();

// One control as designed.
inline const Control& designOf(Name name) {
    return design()[indexOf(name)];
}

} // namespace zenni::model
