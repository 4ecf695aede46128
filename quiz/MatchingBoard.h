// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Routing.h"

#include <string_view>

namespace zenni::quiz {

// The ten labels of the board, titles then years; the lines that join them.
inline constexpr model::Name kBoardLabels[] = {
    model::Name::Label13, model::Name::Label14, model::Name::Label15, model::Name::Label17,
    model::Name::Label16, model::Name::Label18, model::Name::Label21, model::Name::Label19,
    model::Name::Label20, model::Name::Label22};
inline constexpr model::Name kBoardLines[] = {model::Name::Line1, model::Name::Line2,
                                              model::Name::Line3, model::Name::Line4,
                                              model::Name::Line5};

// A title dropped on a year: scores a right match, and whatever was dropped shows
// the right pairing for that year (its line, the year and its own title greyed).
// The fifth drop arms Timer1, whose tick builds the statements screen.
void YearDragDrop(model::WindowModel& window, const model::EventArgs& args);

} // namespace zenni::quiz
