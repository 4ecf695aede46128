// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Routing.h"
#include "model/WindowModel.h"

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QString;
class QWidget;

namespace zenni::ui {

class DragFeedback;
class DropMark;

// The quiz played from the keyboard, with the markers the design gives every
// option, title and year ("а)", "1)"...):
//  - an option's letter (а, б, в) or its row (1, 2, 3) clicks it;
//  - a title's digit (1 to 5) picks it up; then a year's letter (а to д), or
//    Up/Down to move the mark and Enter or Space, drops it there; Escape puts it down.
// It raises the same events through the same routing as the mouse does.
class KeyboardPlay {
public:
    using RaiseEvent = std::function<void(model::Name target, model::Event event,
                                          std::optional<model::Name> source)>;
    using WidgetOf = std::function<QWidget*(model::Name)>;

    // The feedback and the mark are the ones the mouse drag shows.
    KeyboardPlay(const model::WindowModel& window, const model::Router& router,
                 RaiseEvent raiseEvent, WidgetOf widgetOf, DragFeedback& feedback, DropMark& mark);

    // Plays the key; false for a key that is not the quiz's.
    bool keyPress(const QKeyEvent& event);
    // A title held from the keyboard is put back (the mouse takes over).
    void putDown();

private:
    std::optional<model::Name> labelMarked(const QString& marker) const;
    std::optional<model::Name> titleOfDigit(int key) const;
    std::vector<model::Name> shownLabelsAnswering(model::Event event) const;
    void pickUp(model::Name title);
    void moveMark(int step);
    void dropHeld(model::Name year);

    const model::WindowModel& window_;
    const model::Router& router_;
    RaiseEvent raiseEvent_;
    WidgetOf widgetOf_;
    DragFeedback& feedback_;
    DropMark& mark_;

    // The title picked up, and the year marked for it.
    std::optional<model::Name> held_;
    std::optional<model::Name> marked_;
};

} // namespace zenni::ui
