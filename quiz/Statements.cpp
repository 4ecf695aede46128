// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Statements.h"

#include "MatchingBoard.h"

#include "model/Design.h"

#include <algorithm>
#include <string_view>

namespace zenni::quiz {

using enum model::Name;

namespace {

// One row per statement. rightBox has to repeat that row's trueBox or falseBox, because BoxClick
// compares the clicked box with it; any other name would make the statement impossible to score.
struct Pair {
    model::Name statement;
    model::Name trueBox;  // "Верно"
    model::Name falseBox; // "Неверно"
    model::Name rightBox;
};

// clang-format off
constexpr Pair kPairs[] = {
//   statement  "Верно"  "Неверно"  right
    {Label25,   Check1,  Check2,    Check1},
    {Label26,   Check3,  Check4,    Check4},
    {Label27,   Check5,  Check6,    Check5},
};
// clang-format on

// Answers are counted in steps of 0.4 so that the third, and no earlier one, reaches 1.
constexpr double kAnswerStep = 0.4;
constexpr double kAllAnswered = 1;

} // namespace

void Timer1Timer(model::WindowModel& window, const model::EventArgs&) {
    // Switched off in its own tick: an enabled timer stays due, and the screen would be rebuilt on
    // the next tick.
    window.setEnabled(Timer1, false);
    window.setCaption(Label2, "Верны ли утверждения?");
    for (const model::Name control : kStatementsScreen) {
        window.setVisible(control, true);
    }
    for (const model::Name label : kBoardLabels) {
        window.setVisible(label, false);
    }
    for (const model::Name line : kBoardLines) {
        window.setVisible(line, false);
    }
}

// Finds the row by either of its boxes; a target outside the table changes nothing.
void BoxClick(model::WindowModel& window, const model::EventArgs& args) {
    const auto pair = std::ranges::find_if(kPairs, [&](const Pair& p) {
        return p.trueBox == args.target || p.falseBox == args.target;
    });
    if (pair == std::end(kPairs)) {
        return;
    }
    // Counted before the answer is judged, so a wrong answer also moves the quiz on.
    window.AddToCell(Label28, kAnswerStep);
    if (args.target == pair->rightBox) {
        window.AddToCell(Label6, kAnswerStep);
        window.setCaption(model::kVerdictLabel, model::kWords.answerRight);
    } else {
        window.setCaption(model::kVerdictLabel, model::kWords.answerWrong);
    }
    // Both boxes close, since a disabled control gets no click and the statement must count once.
    window.setEnabled(pair->trueBox, false);
    window.setEnabled(pair->falseBox, false);
    // Label28 goes from 0 to 0.4, 0.8 and 1.2, so the third answer is the first to pass 1.
    if (window.CellValue(Label28) >= kAllAnswered) {
        window.setEnabled(Timer2, true);
    }
}

} // namespace zenni::quiz
