// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "MatchingBoard.h"

#include "model/Design.h"

#include <algorithm>
#include <string_view>

namespace zenni::quiz {

using enum model::Name;

namespace {

struct YearKey {
    model::Name year;
    std::string_view expectedTag;
    model::Name rightTitle;
    model::Name line;
};

// clang-format off
constexpr YearKey kAnswerKey[] = {
//   year      tag  right title  line
    {Label18,  "3", Label15,     Line2},  // в)1923: "Рысь"
    {Label19,  "1", Label13,     Line3},  // а)1931: "Воспоминания"
    {Label20,  "4", Label17,     Line4},  // г)1946: "Всё о любви"
    {Label21,  "5", Label16,     Line5},  // д)1952: "Земная радуга"
    {Label22,  "2", Label14,     Line1},  // б)1921: "Тихая заводь"
};
// clang-format on

constexpr double kDropsOnBoard = 5;

} // namespace

void YearDragDrop(model::WindowModel& window, const model::EventArgs& args) {
    const auto key = std::ranges::find(kAnswerKey, args.target, &YearKey::year);
    if (key == std::end(kAnswerKey) || !args.source) {
        return;
    }
    if (window[*args.source].Tag == key->expectedTag) {
        window.AddToCell(Label6, 0.2);
        window.setCaption(model::kVerdictLabel, model::kWords.matchTrue);
    } else {
        window.setCaption(model::kVerdictLabel, model::kWords.matchFalse);
    }
    // The year's own title is greyed whichever title was dropped; a wrongly
    // dropped title stays enabled and can still score on its own year.
    window.setEnabled(key->rightTitle, false);
    window.setVisible(key->line, true);
    window.AddToCell(Label24, 1);
    window.setEnabled(key->year, false);
    if (window.CellValue(Label24) >= kDropsOnBoard) {
        window.setEnabled(Timer1, true);
    }
}

} // namespace zenni::quiz
