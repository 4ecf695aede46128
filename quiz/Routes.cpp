// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Routes.h"

#include "MatchingBoard.h"
#include "Result.h"
#include "StartAndQuestions.h"
#include "Statements.h"

namespace zenni::quiz {

namespace {

using enum model::Name;
using enum model::Event;

// clang-format off
constexpr model::Route kRoutes[] = {
    {Form1,    Load,     Form1Load},
    {Command1, Click,    Command1Click},
    // Question 1, 2 and 3.
    {Label3,   Click,    OptionClick},
    {Label4,   Click,    OptionClick},
    {Label5,   Click,    OptionClick},
    {Label7,   Click,    OptionClick},
    {Label8,   Click,    OptionClick},
    {Label9,   Click,    OptionClick},
    {Label10,  Click,    OptionClick},
    {Label11,  Click,    OptionClick},
    {Label12,  Click,    OptionClick},
    // The years of the matching board.
    {Label18,  DragDrop, YearDragDrop},
    {Label19,  DragDrop, YearDragDrop},
    {Label20,  DragDrop, YearDragDrop},
    {Label21,  DragDrop, YearDragDrop},
    {Label22,  DragDrop, YearDragDrop},
    {Timer1,   Timer,    Timer1Timer},
    // The statements' boxes.
    {Check1,   Click,    BoxClick},
    {Check2,   Click,    BoxClick},
    {Check3,   Click,    BoxClick},
    {Check4,   Click,    BoxClick},
    {Check5,   Click,    BoxClick},
    {Check6,   Click,    BoxClick},
    {Timer2,   Timer,    Timer2Timer},
};
// clang-format on

} // namespace

// Ties each handled control and event to its handler in one constant table, served through a
// single shared router. Controls that play the same part share a handler: the nine options go to
// OptionClick and the five years to YearDragDrop, which look up args.target in their own tables to
// learn which one was meant.
const model::Router& router() {
    // Built on the first call and reused by later ones. The router keeps a span over kRoutes,
    // whose static storage lasts as long as the program.
    static const model::Router quizRouter(kRoutes);
    return quizRouter;
}

} // namespace zenni::quiz
