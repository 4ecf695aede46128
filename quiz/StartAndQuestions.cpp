// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "StartAndQuestions.h"

#include "MatchingBoard.h"

#include "model/Design.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zenni::quiz {

using enum model::Name;

namespace {

struct Question {
    decltype(&model::Words::question2) text; // what the question label Label2 says
    std::array<model::Name, 3> options;      // top to bottom
    model::Name right;
};

// Each answer writes the next question's text into Label2 (the third writes the
// board's heading); the first question's text is Label2's caption in the design.
// clang-format off
constexpr Question kQuestions[] = {
//   text                             options                      right
    {nullptr /* Label2's caption */,  {Label3, Label4, Label5},    Label5},
    {&model::Words::question2,        {Label9, Label7, Label8},    Label7},
    {&model::Words::question3,        {Label12, Label10, Label11}, Label11},
};
// clang-format on

} // namespace

void Form1Load(model::WindowModel& window, const model::EventArgs&) {
    window.setEnabled(Timer1, false);
    window.setEnabled(Timer2, false);
}

void Command1Click(model::WindowModel& window, const model::EventArgs&) {
    window.setVisible(Command1, false);
    window.setVisible(Image1, false);
    window.setVisible(Label2, true);
    for (const model::Name option : kQuestions[0].options) {
        window.setVisible(option, true);
    }
}

void OptionClick(model::WindowModel& window, const model::EventArgs& args) {
    const auto question = std::ranges::find_if(
        kQuestions, [&](const Question& q) { return std::ranges::count(q.options, args.target); });
    if (question == std::end(kQuestions)) {
        return;
    }
    const bool right = args.target == question->right;
    if (right) {
        window.AddToCell(Label6, 1);
    }
    for (const model::Name option : question->options) {
        window.setVisible(option, false);
    }
    if (const auto next = question + 1; next != std::end(kQuestions)) {
        window.setCaption(Label2, model::kWords.*next->text);
        for (const model::Name option : next->options) {
            window.setVisible(option, true);
        }
    } else {
        window.setCaption(Label2, model::kWords.boardHeading);
        for (const model::Name label : kBoardLabels) {
            window.setVisible(label, true);
        }
    }
    window.setCaption(model::kVerdictLabel,
                      right ? model::kWords.answerRight : model::kWords.answerWrong);
}

} // namespace zenni::quiz
