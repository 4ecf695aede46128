// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Routing.h"
#include "model/WindowModel.h"

#include <QPoint>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zenni::ui {

class Announcer;
class ControlWidgets;
class DragFeedback;
class DropMark;

// The title the player holds on the matching board, and the year marked for it.
// A title is held in one of two ways:
//  - dragged, by a mouse button or a finger that moves it: its feedback follows
//    the pointer, and a year under it is marked;
//  - held still, after a click on it or its digit key: it waits beside the
//    marked year, which the arrow keys or the pointer move.
// Only one title is held at a time: taking up another puts the first one down.
// It draws the feedback and the mark, tells the screen reader of each pick-up,
// mark and put-down, and raises the drop through the routing.
class HeldTitle {
public:
    using RaiseDrop = std::function<void(model::Name year, model::Name title)>;

    HeldTitle(const model::WindowModel& model, const model::Router& router,
              const ControlWidgets& widgets, Announcer& announcer, RaiseDrop raiseDrop);

    std::optional<model::Name> title() const;
    bool isDragged() const { return held_ && held_->dragged; }
    std::optional<model::Name> markedYear() const { return marked_; }

    // Whether a title can be taken up, and whether a year would take the held one.
    bool canTakeUp(model::Name title) const;
    bool wouldTake(model::Name year) const;

    // Takes `title` up to be dragged by the pointer at `pointer`.
    void takeUpToDrag(model::Name title, const QPoint& pointer);
    // Takes `title` up and holds it still, the first open year marked; a title
    // being dragged is held still where it was taken from.
    void holdStill(model::Name title);
    // The pointer that drags the title moved to `pointer`, over `under`.
    void dragTo(const QPoint& pointer, std::optional<model::Name> under);
    // Marks `year`, if it would take the title and is not marked yet.
    void mark(model::Name year);
    // Moves the mark to the next open year down (`step` 1) or up (-1), round the column.
    void moveMark(int step);

    // Drops the title on `year` if that would take it; otherwise nothing changes.
    // The drop is told with its verdict, which the screen reader hears first
    // (ScreenReaderNews::takeNews).
    bool dropOn(model::Name year);
    // Puts the title down where it came from, and says so.
    void putDown();

private:
    struct Hold {
        model::Name title;
        bool dragged;
        QPoint grip; // where the pointer holds a dragged title, from its top-left
    };

    // Puts down what is held, and shows `title` taken up, its feedback at `feedbackAt`.
    void takeUp(model::Name title, const QPoint& feedbackAt);
    void moveMark(int step, bool sayTitle);
    // Marks `year`, and says so, with the title held if `sayTitle`.
    void markAt(model::Name year, bool sayTitle);
    void putDown(bool sayStillOpen);
    void letGo();

    const model::WindowModel& model_;
    const model::Router& router_;
    const ControlWidgets& widgets_;
    Announcer& announcer_;
    RaiseDrop raiseDrop_;
    DragFeedback* feedback_;
    DropMark* mark_;

    std::optional<Hold> held_;
    std::optional<model::Name> marked_;
};

// The titles on the board that can still be taken up, in the design's order.
QStringList titlesStillOpen(const model::WindowModel& model);

// How the keyboard and the pointer raise a click on an option, through the
// routing, as the held title raises its drop.
using RaiseClick = std::function<void(model::Name option)>;

} // namespace zenni::ui
