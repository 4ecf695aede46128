// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "HeldTitle.h"
#include "model/WindowModel.h"

#include <QPoint>

#include <optional>

class QAbstractButton;
class QMouseEvent;
class QTouchEvent;

namespace zenni::ui {

class ControlWidgets;

// The quiz played with a mouse button or a finger on a touch screen, one finger
// at a time: a click on an option answers it; a press on a title takes it up to
// drag, a release on a year drops it there, and a click on a title holds it
// still for a click on a year. The second press of a double click, or of a
// double tap, answers nothing. A press the system takes back (a cancelled touch,
// the window losing the pointer, Escape) ends with nothing done. It holds titles
// through the board's one held title, and raises the options' clicks as
// `KeyboardPlay` does for keys; the button and the boxes click themselves.
class PointerPlay {
public:
    PointerPlay(const model::WindowModel& model, const ControlWidgets& widgets, HeldTitle& held,
                RaiseClick raiseClick);

    // The window's mouse events, which the labels and pictures pass on to it.
    void mousePress(const QMouseEvent& event);
    void mouseDoubleClick(const QMouseEvent& event);
    void mouseMove(const QMouseEvent& event);
    void mouseRelease(const QMouseEvent& event);
    // Plays a touch screen's touch; false for a touchpad's, which comes as the mouse.
    bool touch(QTouchEvent& event);
    // The press under way ends with nothing done: Escape called the drag off, or
    // the window lost the pointer.
    void cancel();

private:
    // A press in progress, of a mouse button or a finger.
    struct Press {
        std::optional<model::Name> control; // what it went down on
        QPoint at;
        bool mayClick = true;      // not the second press of a double click or tap
        bool moved = false;        // beyond the distance that starts a drag
        bool titleWasHeld = false; // the title pressed was held still already
    };
    // The last tap's start, to tell a double tap.
    struct Tap {
        quint64 time = 0;
        QPoint at;
    };

    // What a mouse button or a finger does, in window coordinates.
    void down(const QPoint& point, bool mayClick);
    void moved(const QPoint& point, bool held);
    void up(const QPoint& point);
    void fingerPressed(const QTouchEvent& event, int finger, const QPoint& point);
    void fingerReleased(const QPoint& point);
    void touchCancelled();
    bool isGreyedLabel(model::Name name) const;

    const model::WindowModel& model_;
    const ControlWidgets& widgets_;
    HeldTitle& held_;
    RaiseClick raiseClick_;

    std::optional<Press> press_;
    std::optional<int> finger_; // the touch point that plays; other fingers do nothing
    QAbstractButton* touchedButton_ = nullptr;
    std::optional<Tap> lastTap_;
};

} // namespace zenni::ui
