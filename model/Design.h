// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Control.h"

#include <array>
#include <string_view>

namespace zenni::model {

// The window as designed: every control in its initial state, in stacking order
// from the bottom up, one row per control and indexed by Name.
const std::array<Control, kControlCount>& design();

// Every word the handlers write into the labels as the quiz goes, beside the
// captions the design gives them (model/Design.cpp, under the design table).
struct Words {
    // What the question label says after the first question, and above the board.
    std::string_view question2, question3, boardHeading;
    // The verdict label: a question or a statement answered rightly or wrongly, a
    // title that matches its year truly or not.
    std::string_view answerRight, answerWrong, matchTrue, matchFalse;
    // The result line: before and after the score, then the grade of its band.
    std::string_view resultBefore, resultAfter;
    std::string_view gradeExcellent, gradeGreat, gradeNormal, gradeBelowAverage, gradePoor;
};
extern const Words kWords;

// The label that gives the verdict on each answer, the result line, and the
// credit line, which tells nothing of the play.
inline constexpr Name kVerdictLabel = Name::Label23;
inline constexpr Name kResultLine = Name::Label29;
inline constexpr Name kCreditLine = Name::Label30;

// One control as designed.
inline const Control& designOf(Name name) {
    return design()[indexOf(name)];
}

} // namespace zenni::model
