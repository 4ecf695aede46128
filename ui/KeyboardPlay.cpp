// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "KeyboardPlay.h"

#include "DragFeedback.h"
#include "DropMark.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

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

KeyboardPlay::KeyboardPlay(const model::WindowModel& window, const model::Router& router,
                           RaiseEvent raiseEvent, WidgetOf widgetOf, DragFeedback& feedback,
                           DropMark& mark)
    : window_(window)
    , router_(router)
    , raiseEvent_(std::move(raiseEvent))
    , widgetOf_(std::move(widgetOf))
    , feedback_(feedback)
    , mark_(mark) {}

bool KeyboardPlay::keyPress(const QKeyEvent& event) {
    const int key = event.key();
    const QString typed = event.text().toLower();

    if (held_) {
        // While a title is held every key is the board's.
        switch (key) {
        case Qt::Key_Escape:
            putDown();
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            moveMark(key == Qt::Key_Up ? -1 : 1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (marked_) {
                dropHeld(*marked_);
            }
            break;
        default:
            if (const auto title = titleOfDigit(key)) {
                pickUp(*title);
            } else if (const auto year = labelMarked(typed);
                       year && router_.handles(*year, Event::DragDrop)) {
                dropHeld(*year);
            }
            break;
        }
        return true;
    }

    if (isDigitKey(key)) {
        if (const auto title = labelMarked(digitOf(key))) {
            if (window_.canDrag(*title)) {
                pickUp(*title);
            }
            return true;
        }
        const std::vector<Name> rows = shownLabelsAnswering(Event::Click);
        if (const auto row = std::size_t(key - Qt::Key_1); row < rows.size()) {
            raiseEvent_(rows[row], Event::Click, std::nullopt);
        }
        return true;
    }
    if (const auto option = labelMarked(typed); option && router_.handles(*option, Event::Click)) {
        raiseEvent_(*option, Event::Click, std::nullopt);
        return true;
    }
    return false;
}

std::optional<Name> KeyboardPlay::labelMarked(const QString& marker) const {
    if (marker.isEmpty()) {
        return std::nullopt;
    }
    const std::string prefix = (marker + ')').toStdString();
    for (const model::Control& c : window_.controls()) {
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
    const auto title = labelMarked(digitOf(key));
    return title && window_.canDrag(*title) ? title : std::nullopt;
}

std::vector<Name> KeyboardPlay::shownLabelsAnswering(Event event) const {
    std::vector<Name> labels;
    for (const model::Control& c : window_.controls()) {
        if (c.cls == ControlClass::Label && window_.answers(c.name) &&
            router_.handles(c.name, event)) {
            labels.push_back(c.name);
        }
    }
    std::ranges::sort(labels, {}, [this](Name n) { return window_[n].box.top; });
    return labels;
}

void KeyboardPlay::pickUp(Name title) {
    held_ = title;
    const QWidget* label = widgetOf_(title);
    feedback_.pickUp(QString::fromStdString(window_[title].Caption), label->font(),
                     label->pos() + QPoint(12, 12));
    marked_.reset();
    moveMark(1);
}

void KeyboardPlay::moveMark(int step) {
    const std::vector<Name> years = shownLabelsAnswering(Event::DragDrop);
    if (years.empty()) {
        return;
    }
    const auto at = marked_ ? std::ranges::find(years, *marked_) : years.end();
    std::ptrdiff_t index = 0;
    if (at != years.end()) {
        const auto count = std::ptrdiff_t(years.size());
        index = ((at - years.begin()) + step + count) % count;
    } else if (step < 0) {
        index = std::ptrdiff_t(years.size()) - 1;
    }
    marked_ = years[std::size_t(index)];
    const QWidget* year = widgetOf_(*marked_);
    mark_.markAt(year->geometry(), QString::fromStdString(window_[*marked_].Caption));
    feedback_.follow(year->geometry().topRight() + QPoint(12, 0));
}

void KeyboardPlay::dropHeld(Name year) {
    if (!window_.answers(year)) {
        return; // a greyed year takes no key
    }
    const Name title = *held_;
    putDown();
    raiseEvent_(year, Event::DragDrop, title);
}

void KeyboardPlay::putDown() {
    if (held_) {
        held_.reset();
        marked_.reset();
        mark_.hide();
        feedback_.putDown();
    }
}

} // namespace zenni::ui
