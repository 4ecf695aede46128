// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "StartAndQuestions.h"

#include "MatchingBoard.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace zenni::quiz {

using enum model::Name;

namespace {

constexpr std::string_view kRight = "Правильно!";
constexpr std::string_view kWrong = "Неправильно!";

constexpr model::Name kQuestion2Options[] = {Label9, Label7, Label8};
constexpr model::Name kQuestion3Options[] = {Label12, Label10, Label11};

struct Question {
    std::array<model::Name, 3> options; // top to bottom
    model::Name right;
    std::string_view followUp; // written into the question label on answering
    std::span<const model::Name> next;
};

// clang-format off
constexpr Question kQuestions[] = {
    {{Label3, Label4, Label5},   Label5,  "Вопрос второй: настоящее имя Зэнни -  ",             kQuestion2Options},
    {{Label9, Label7, Label8},   Label7,  "Вопрос третий: куда в 1920 году отъехала Зэнни?",    kQuestion3Options},
    {{Label12, Label10, Label11}, Label11, "Соотнесите дату написания и название произведения", kBoardLabels},
};
// clang-format on

} // namespace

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
    window.setCaption(Label2, question->followUp);
    for (const model::Name option : question->options) {
        window.setVisible(option, false);
    }
    for (const model::Name shown : question->next) {
        window.setVisible(shown, true);
    }
    window.setCaption(Label23, right ? kRight : kWrong);
}

} // namespace zenni::quiz
