// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Control.h"

#include <array>
#include <optional>
#include <vector>

namespace zenni::testing {

// One player's action: a click on a control, or a title dragged onto a year.
struct Step {
    model::Name control;
    std::optional<model::Name> onto; // set for a drag
};

// The moves of a whole quiz with a chosen number of right answers on each screen,
// as a player who knows the answer keys would make them. The quiz itself moves
// on from the board and from the statements by its timers.
struct RunPlan {
    std::vector<Step> startAndQuestions; // the start button, then one option a question
    std::vector<Step> drops;             // five drops
    std::vector<Step> statements;        // one box a statement
};

// `statementOrder` lists the statements (0 to 2, left to right) in the order answered.
RunPlan planRun(int rightQuestions, int rightMatches, int rightStatements,
                std::array<int, 3> statementOrder = {0, 1, 2});

// The five years of the board, top to bottom, each with its own title.
struct YearAndTitle {
    model::Name year;
    model::Name title;
};
extern const std::array<YearAndTitle, 5> kBoard;

} // namespace zenni::testing
