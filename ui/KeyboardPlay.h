// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "HeldTitle.h"
#include "model/Routing.h"
#include "model/WindowModel.h"

#include <cstdint>
#include <functional>
#include <optional>

class QAbstractButton;
class QKeyEvent;
class QString;

namespace zenni::ui {

// Every key the window takes, in one table (KeyboardPlay.cpp): the quiz played
// with the letter or digit that leads the caption of every option, title and
// year ("а)", "1)"...), and the window's own keys (F5, Escape during a drag,
// Enter on the button). It raises the same clicks through the same routing as
// the mouse does, and holds titles through the board's one held title. Tab and
// Space on a box are the toolkit's own and never come here.
class KeyboardPlay {
public:
    // What the window does for the keys that are its own.
    struct WindowKeys {
        std::function<bool()> dragging;                  // a title is being dragged
        std::function<void()> cancelDrag;                // Escape then
        std::function<void()> readScreenAgain;           // F5
        std::function<QAbstractButton*()> focusedButton; // Enter and Return press it
    };

    KeyboardPlay(const model::WindowModel& model, const model::Router& router, HeldTitle& held,
                 RaiseClick raiseClick, WindowKeys windowKeys);

    // Plays the key; false for a key that is not the window's.
    bool keyPress(const QKeyEvent& event);

    enum class While : std::uint8_t { Dragging, Always, OnAButton, Holding, OnTheBoard, Answering };
    enum class Keys : std::uint8_t {
        Escape,
        RepeatKey,
        EnterOrReturn,
        UpOrDown,
        EnterReturnOrSpace,
        Digit,
        Letter,
        Any
    };
    enum class Does : std::uint8_t {
        CancelTheDrag,
        ReadTheScreenAgain,
        PressTheButton,
        PutTheTitleDown,
        MoveTheMark,
        DropOnTheMarkedYear,
        HoldThatTitle,
        DropOnThatYear,
        AnswerThatRow,
        AnswerThatOption,
        Nothing
    };

private:
    bool holds(While state) const;
    // Does what `does` says for the key; false if it found nothing to do it on.
    bool perform(Does does, const QKeyEvent& event);
    // The shown label whose caption starts with `lead` and ")".
    std::optional<model::Name> labelLedBy(const QString& lead) const;
    std::optional<model::Name> titleOfDigit(int key) const;

    const model::WindowModel& model_;
    const model::Router& router_;
    HeldTitle& held_;
    RaiseClick raiseClick_;
    WindowKeys window_;
};

} // namespace zenni::ui
