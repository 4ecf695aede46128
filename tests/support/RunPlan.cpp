// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "RunPlan.h"

namespace zenni::testing {

using enum model::Name;

namespace {

struct Choice {
    model::Name right;
    model::Name wrong;
};
constexpr Choice kQuestions[] = {{Label5, Label3}, {Label7, Label9}, {Label11, Label12}};
constexpr Choice kStatements[] = {{Check1, Check2}, {Check4, Check3}, {Check5, Check6}};

} // namespace

const std::array<YearAndTitle, 5> kBoard = {{
    {Label18, Label15}, // в)1923 "Рысь"
    {Label21, Label16}, // д)1952 "Земная радуга"
    {Label19, Label13}, // а)1931 "Воспоминания"
    {Label20, Label17}, // г)1946 "Всё о любви"
    {Label22, Label14}, // б)1921 "Тихая заводь"
}};

RunPlan planRun(int rightQuestions, int rightMatches, int rightStatements,
                std::array<int, 3> statementOrder) {
    RunPlan plan;
    plan.startAndQuestions.push_back({Command1, {}});
    for (int q = 0; q < 3; ++q) {
        plan.startAndQuestions.push_back(
            {q < rightQuestions ? kQuestions[q].right : kQuestions[q].wrong, {}});
    }
    // A wrong drop on year k uses the title of year k + 1: that title stays
    // enabled, and scores on its own year right after. The fifth drop is always right.
    const int wrongDrops = 5 - rightMatches;
    for (int k = 0; k < 5; ++k) {
        const model::Name title = k < wrongDrops ? kBoard[k + 1].title : kBoard[k].title;
        plan.drops.push_back({title, kBoard[k].year});
    }
    for (const int s : statementOrder) {
        plan.statements.push_back(
            {s < rightStatements ? kStatements[s].right : kStatements[s].wrong, {}});
    }
    return plan;
}

} // namespace zenni::testing
