// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Result.h"

#include "Statements.h"

#include "model/Design.h"

#include <limits>
#include <string>
#include <string_view>

namespace zenni::quiz {

using enum model::Name;

namespace {

struct GradeBand {
    double lowest;
    double highest;
    decltype(&model::Words::gradePoor) grade; // one of the words' grades
};

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Tried in order; every band that holds overwrites the result line, so a score on
// a shared boundary takes the later band (4 is "Нормально"). The last band starts
// at 0 rather than 1: the lowest score a finished quiz can reach is 0.2 (the fifth
// drop on the matching board is always right), and it deserves a grade too.
// clang-format off
constexpr GradeBand kGrades[] = {
    {5.2, kNoLimit, &model::Words::gradeExcellent},
    {4,   5,        &model::Words::gradeGreat},
    {3,   4,        &model::Words::gradeNormal},
    {2,   3,        &model::Words::gradeBelowAverage},
    {0,   2,        &model::Words::gradePoor},
};
// clang-format on

} // namespace

void Timer2Timer(model::WindowModel& window, const model::EventArgs&) {
    window.setVisible(Image2, true);
    window.setCaption(Label2, "");
    window.setEnabled(Timer2, false);
    for (const model::Name control : kStatementsScreen) {
        window.setVisible(control, false);
    }
    for (const GradeBand& band : kGrades) {
        if (window.CellValue(Label6) >= band.lowest && window.CellValue(Label6) <= band.highest) {
            const model::Words& words = model::kWords;
            window.setCaption(Label29, std::string(words.resultBefore) + window[Label6].Caption +
                                           std::string(words.resultAfter) +
                                           std::string(words.*band.grade));
        }
    }
    window.setVisible(model::kVerdictLabel, false);
}

} // namespace zenni::quiz
