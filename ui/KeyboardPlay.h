// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "HeldTitle.h"
#include "model/Routing.h"
#include "model/WindowModel.h"

#include <optional>

class QKeyEvent;
class QString;

namespace zenni::ui {

// The quiz played from the keyboard, with the letter or digit that leads the
// caption of every option, title and year ("а)", "1)"...):
//  - an option's letter (а, б, в) or its row (1, 2, 3) clicks it;
//  - a title's digit (1 to 5) takes it up; then a year's letter (а to д), or
//    Up/Down to move the mark and Enter or Space, drops it there; Escape puts it down.
// It raises the same clicks through the same routing as the mouse does, and
// holds titles through the board's one held title.
class KeyboardPlay {
public:
    KeyboardPlay(const model::WindowModel& model, const model::Router& router, HeldTitle& held,
                 RaiseClick raiseClick);

    // Plays the key; false for a key that is not the quiz's.
    bool keyPress(const QKeyEvent& event);

private:
    // The shown label whose caption starts with `lead` and ")".
    std::optional<model::Name> labelLedBy(const QString& lead) const;
    std::optional<model::Name> titleOfDigit(int key) const;

    const model::WindowModel& model_;
    const model::Router& router_;
    HeldTitle& held_;
    RaiseClick raiseClick_;
};

} // namespace zenni::ui
