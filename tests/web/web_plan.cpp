// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The play that tests/web/chromium_player.py makes in a browser, one line a
// move, in window pixels at the design's coordinates: "click X Y", "drag X Y
// X2 Y2", and "screen NAME" where the window must look as the reference of
// that name in tests/ui/screens (the same plan as tst_screens': every answer
// right but one drop, so that the board shows both verdicts).
//   web_plan
#include "support/RunPlan.h"
#include "support/WindowDriver.h"

#include <cstdio>

using zenni::testing::planRun;
using zenni::testing::Step;
using zenni::testing::WindowDriver;

namespace {

void print(const Step& step) {
    const QPoint from = WindowDriver::centreOf(step.control);
    if (step.onto) {
        const QPoint onto = WindowDriver::centreOf(*step.onto);
        std::printf("drag %d %d %d %d\n", from.x(), from.y(), onto.x(), onto.y());
    } else {
        std::printf("click %d %d\n", from.x(), from.y());
    }
}

} // namespace

int main() {
    const auto plan = planRun(3, 4, 3);
    // (The reference of the third question shows a wrong answer's verdict.)
    const char* const afterClicks[] = {"question1", "question2", nullptr, "board"};
    std::printf("screen start\n");
    for (std::size_t i = 0; i < plan.startAndQuestions.size(); ++i) {
        print(plan.startAndQuestions[i]);
        if (afterClicks[i]) {
            std::printf("screen %s\n", afterClicks[i]);
        }
    }
    for (std::size_t i = 0; i < plan.drops.size(); ++i) {
        print(plan.drops[i]);
        if (i == 1) {
            std::printf("screen board-two-drops\n");
        }
    }
    std::printf("screen statements\n");
    for (std::size_t i = 0; i < plan.statements.size(); ++i) {
        print(plan.statements[i]);
        if (i == 0) {
            std::printf("screen statements-one-answered\n");
        }
    }
    std::printf("screen result\n");
    return 0;
}
