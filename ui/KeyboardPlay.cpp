// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "KeyboardPlay.h"

#include "HeldTitle.h"

#include <QKeyEvent>

#include <vector>

namespace zenni::ui {

using model::ControlClass;
using model::Event;
using model::Name;

namespace {

// Digits in any layout, and on the keypad.
bool isDigitKey(int key) {
    return key >= Qt::Key_1 && key <= Qt::Key_9;
}

QString digitOf(int key) {
    return QString::number(key - Qt::Key_0);
}

} // namespace

KeyboardPlay::KeyboardPlay(const model::WindowModel& model, const model::Router& router,
                           HeldTitle& held, RaiseClick raiseClick)
    : model_(model)
    , router_(router)
    , held_(held)
    , raiseClick_(std::move(raiseClick)) {}

bool KeyboardPlay::keyPress(const QKeyEvent& event) {
    const int key = event.key();
    const QString typed = event.text().toLower();

    if (held_.title()) {
        // While a title is held every key is the board's.
        switch (key) {
        case Qt::Key_Escape:
            held_.putDown();
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            held_.moveMark(key == Qt::Key_Up ? -1 : 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (const auto year = held_.markedYear()) {
                held_.dropOn(*year);
            }
            break;
        default:
            if (const auto title = titleOfDigit(key)) {
                held_.holdStill(*title);
            } else if (const auto year = labelLedBy(typed)) {
                held_.dropOn(*year); // a greyed year takes nothing
            }
            break;
        }
        return true;
    }

    if (isDigitKey(key)) {
        if (labelLedBy(digitOf(key))) {
            if (const auto title = titleOfDigit(key)) {
                held_.holdStill(*title);
            }
            return true;
        }
        // The options shown, top to bottom.
        const std::vector<Name> rows = router_.labelsTaking(model_, Event::Click);
        if (const auto row = std::size_t(key - Qt::Key_1); row < rows.size()) {
            raiseClick_(rows[row]);
        }
        return true;
    }
    if (const auto option = labelLedBy(typed); option && router_.handles(*option, Event::Click)) {
        raiseClick_(*option);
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
