// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string_view>

namespace zenni::quiz {

// What the verdict label (model::kVerdictLabel, Label23) says of an answer. A question and a statement
// are answered rightly or wrongly; a title dropped on the board matches its
// year truly or not.
inline constexpr std::string_view kAnswerRight = "Правильно!";
inline constexpr std::string_view kAnswerWrong = "Неправильно!";
inline constexpr std::string_view kMatchTrue = "Верно!";
inline constexpr std::string_view kMatchFalse = "Неверно!";

} // namespace zenni::quiz
