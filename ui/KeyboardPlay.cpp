// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "KeyboardPlay.h"

#include "HeldTitle.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <vector>

namespace zenni::ui {

using model::ControlClass;
using model::Event;
using model::Name;

namespace {

using While = KeyboardPlay::While;
using Keys = KeyboardPlay::Keys;
using Does = KeyboardPlay::Does;

// The key that has the screen read again: neither Orca's nor the quiz's.
constexpr Qt::Key kRepeatKey = Qt::Key_F5;

struct KeyRule {
    While state;
    Keys keys;
    Does does;
};

// Every key the window takes. The first row that holds for the key decides; a
// key that no row takes goes on to the toolkit.
// clang-format off
constexpr KeyRule kKeyRules[] = {
//   while                  the key                    does
    // A title is dragged: Escape ends the drag, as in every desktop's drag
    // and drop, and nothing else plays.
    {While::Dragging,       Keys::Escape,              Does::CancelTheDrag},
    {While::Dragging,       Keys::Any,                 Does::Nothing},
    {While::Always,         Keys::RepeatKey,           Does::ReadTheScreenAgain},
    // A push button takes Space by itself, Enter and Return only in a dialog.
    {While::OnAButton,      Keys::EnterOrReturn,       Does::PressTheButton},
    // A title held still: every key is the board's.
    {While::Holding,        Keys::Escape,              Does::PutTheTitleDown},
    {While::Holding,        Keys::UpOrDown,            Does::MoveTheMark},
    {While::Holding,        Keys::EnterReturnOrSpace,  Does::DropOnTheMarkedYear},
    {While::Holding,        Keys::Digit,               Does::HoldThatTitle},  // 1 to 5
    {While::Holding,        Keys::Letter,              Does::DropOnThatYear}, // а to д
    {While::Holding,        Keys::Any,                 Does::Nothing},
    {While::OnTheBoard,     Keys::Digit,               Does::HoldThatTitle},
    {While::Answering,      Keys::Digit,               Does::AnswerThatRow},     // 1, 2, 3
    {While::Answering,      Keys::Letter,              Does::AnswerThatOption},  // а, б, в
};
// clang-format on

// Digits in any layout, and on the keypad.
bool isDigitKey(int key) {
    return key >= Qt::Key_1 && key <= Qt::Key_9;
}

QString digitOf(int key) {
    return QString::number(key - Qt::Key_0);
}

bool isOneOf(Keys keys, const QKeyEvent& event) {
    const int key = event.key();
    switch (keys) {
    case Keys::Escape:
        return key == Qt::Key_Escape;
    case Keys::RepeatKey:
        return key == kRepeatKey && !event.isAutoRepeat(); // held down, it reads once
    case Keys::EnterOrReturn:
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    case Keys::UpOrDown:
        return key == Qt::Key_Up || key == Qt::Key_Down;
    case Keys::EnterReturnOrSpace:
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    case Keys::Digit:
        return isDigitKey(key);
    case Keys::Letter:
        return !isDigitKey(key) && !event.text().isEmpty();
    case Keys::Any:
        return true;
    }
    return false;
}

} // namespace

KeyboardPlay::KeyboardPlay(const model::WindowModel& model, const model::Router& router,
                           HeldTitle& held, RaiseClick raiseClick, WindowKeys windowKeys)
    : model_(model)
    , router_(router)
    , held_(held)
    , raiseClick_(std::move(raiseClick))
    , window_(std::move(windowKeys)) {}

bool KeyboardPlay::keyPress(const QKeyEvent& event) {
    for (const KeyRule& rule : kKeyRules) {
        if (holds(rule.state) && isOneOf(rule.keys, event)) {
            return perform(rule.does, event);
        }
    }
    return false;
}

bool KeyboardPlay::holds(While state) const {
    switch (state) {
    case While::Dragging:
        return window_.dragging();
    case While::Always:
    case While::Answering: // whatever no row before it took
        return true;
    case While::OnAButton:
        return window_.focusedButton() != nullptr;
    case While::Holding:
        return held_.title().has_value();
    case While::OnTheBoard:
        return labelLedBy(QStringLiteral("1")).has_value(); // its first title shows
    }
    return false;
}

bool KeyboardPlay::perform(Does does, const QKeyEvent& event) {
    const int key = event.key();
    switch (does) {
    case Does::CancelTheDrag:
        window_.cancelDrag();
        return true;
    case Does::ReadTheScreenAgain:
        window_.readScreenAgain();
        return true;
    case Does::PressTheButton:
        window_.focusedButton()->click();
        return true;
    case Does::PutTheTitleDown:
        held_.putDown();
        return true;
    case Does::MoveTheMark:
        held_.moveMark(key == Qt::Key_Up ? -1 : 1);
        return true;
    case Does::DropOnTheMarkedYear:
        if (const auto year = held_.markedYear()) {
            held_.dropOn(*year);
        }
        return true;
    case Does::HoldThatTitle:
        if (const auto title = titleOfDigit(key)) {
            held_.holdStill(*title); // a greyed title is not taken up
        }
        return true;
    case Does::DropOnThatYear:
        if (const auto year = labelLedBy(event.text().toLower())) {
            held_.dropOn(*year); // a greyed year takes nothing
        }
        return true;
    case Does::AnswerThatRow: {
        // The options shown, top to bottom.
        const std::vector<Name> rows = router_.labelsTaking(model_, Event::Click);
        if (const auto row = std::size_t(key - Qt::Key_1); row < rows.size()) {
            raiseClick_(rows[row]);
        }
        return true;
    }
    case Does::AnswerThatOption:
        if (const auto option = labelLedBy(event.text().toLower());
            option && router_.handles(*option, Event::Click)) {
            raiseClick_(*option);
            return true;
        }
        return false;
    case Does::Nothing:
        return true;
    }
    return false;
}

std::optional<Name> KeyboardPlay::labelLedBy(const QString& lead) const {
    if (lead.isEmpty()) {
        return std::nullopt;
    }
    const std::string prefix = (lead + ')').toStdString();
    for (const model::Control& c : model_.controls()) {
        if (c.cls == ControlClass::Label && c.Visible && c.Caption.starts_with(prefix)) {
            return c.name;
        }
    }
    return std::nullopt;
}

std::optional<Name> KeyboardPlay::titleOfDigit(int key) const {
    if (!isDigitKey(key)) {
        return std::nullopt;
    }
    const auto title = labelLedBy(digitOf(key));
    return title && held_.canTakeUp(*title) ? title : std::nullopt;
}

} // namespace zenni::ui
