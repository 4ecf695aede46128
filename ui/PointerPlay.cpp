// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "PointerPlay.h"

#include "ControlWidgets.h"
#include "HeldTitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>

namespace zenni::ui {

using model::ControlClass;
using model::Name;

PointerPlay::PointerPlay(const model::WindowModel& model, const ControlWidgets& widgets,
                         HeldTitle& held, RaiseClick raiseClick)
    : model_(model)
    , widgets_(widgets)
    , held_(held)
    , raiseClick_(std::move(raiseClick)) {}

void PointerPlay::mousePress(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
        down(event.position().toPoint(), true);
    }
}

void PointerPlay::mouseDoubleClick(const QMouseEvent& event) {
    // The second press of a double click clicks nothing: the first has already
    // answered, and the next question's option now stands under the pointer. It
    // may take a title up again, though, as any press on one does.
    if (event.button() == Qt::LeftButton) {
        down(event.position().toPoint(), false);
    }
}

void PointerPlay::mouseMove(const QMouseEvent& event) {
    moved(event.position().toPoint(), event.buttons() & Qt::LeftButton);
}

void PointerPlay::mouseRelease(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) {
        up(event.position().toPoint());
    }
}

bool PointerPlay::isGreyedLabel(Name name) const {
    const model::Control& c = model_[name];
    return c.cls == ControlClass::Label && c.Visible && !c.Enabled;
}

void PointerPlay::down(const QPoint& point, bool mayClick) {
    if (held_.isDragged()) {
        cancel(); // a drag whose release never came
    }
    const std::optional<Name> hit = widgets_.controlAt(point);
    press_ = Press{hit, point, mayClick};
    if (hit && held_.canTakeUp(*hit)) {
        // A press on a title takes it up at once, to drag it; a press that does
        // not move becomes a click on it when it ends.
        press_->titleWasHeld = held_.title() == hit;
        held_.takeUpToDrag(*hit, point);
        widgets_.window().setCursor(Qt::ClosedHandCursor);
    } else if (held_.title() && !(hit && (held_.wouldTake(*hit) || isGreyedLabel(*hit)))) {
        // A title held still is put down by a click off the board's labels. A year
        // that would take it takes it when the click ends there; a greyed year or
        // title takes no click at all, and the title stays held.
        held_.putDown();
    }
}

void PointerPlay::moved(const QPoint& point, bool held) {
    if (held_.isDragged()) {
        if (!held) {
            cancel(); // the button went up where the window did not see it
            return;
        }
        if (press_ && (point - press_->at).manhattanLength() >= QApplication::startDragDistance()) {
            press_->moved = true;
        }
        held_.dragTo(point, widgets_.controlAt(point));
    } else if (held_.title() && !held) {
        if (const std::optional<Name> hit = widgets_.controlAt(point)) {
            held_.mark(*hit); // the year under the pointer, if it would take the title
        }
    }
}

void PointerPlay::up(const QPoint& point) {
    const std::optional<Press> press = std::exchange(press_, std::nullopt);
    const std::optional<Name> hit = widgets_.controlAt(point);
    if (held_.isDragged()) {
        widgets_.window().unsetCursor();
        const Name title = *held_.title();
        if (press && !press->moved && hit == title) {
            // A click on a title holds it still; a click on the title held still
            // puts it down (but not the second of a double click, which holds it).
            if (press->titleWasHeld && press->mayClick) {
                held_.putDown();
            } else {
                held_.holdStill(title);
            }
        } else if (!(hit && held_.dropOn(*hit))) {
            held_.putDown(); // released where no year takes it: nothing dropped
        }
        return;
    }
    if (!press || !hit || press->control != hit) {
        return; // a click is a press and a release on the same control
    }
    if (held_.title()) {
        held_.dropOn(*hit); // a click on a year that would take the title held still
    } else if (press->mayClick && model_[*hit].cls == ControlClass::Label) {
        raiseClick_(*hit);
    }
}

void PointerPlay::cancel() {
    press_.reset();
    widgets_.window().unsetCursor();
    held_.putDown();
}

bool PointerPlay::touch(QTouchEvent& event) {
    if (event.device()->type() != QInputDevice::DeviceType::TouchScreen) {
        return false;
    }
    // Touches are taken here, not left to become mouse events: a touch that the
    // system cancels (a gesture, a palm) would then end as a release, and drop or
    // answer; and a second tap beside the first would not make a double click.
    event.accept();
    if (event.type() == QEvent::TouchCancel) {
        touchCancelled();
        return true;
    }
    if (event.type() == QEvent::TouchBegin) {
        finger_.reset(); // a new touch: no finger of an earlier one is down
    }
    for (const QEventPoint& finger : event.points()) {
        if (finger_ && finger.id() != *finger_) {
            continue;
        }
        const QPoint point = finger.position().toPoint();
        switch (finger.state()) {
        case QEventPoint::State::Pressed:
            fingerPressed(event, finger.id(), point);
            break;
        case QEventPoint::State::Updated:
        case QEventPoint::State::Stationary:
            if (touchedButton_) {
                touchedButton_->setDown(touchedButton_->rect().contains(
                    touchedButton_->mapFrom(&widgets_.window(), point)));
            } else {
                moved(point, true);
            }
            break;
        case QEventPoint::State::Released:
            fingerReleased(point);
            break;
        default:
            break;
        }
    }
    return true;
}

void PointerPlay::fingerPressed(const QTouchEvent& event, int finger, const QPoint& point) {
    finger_ = finger;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const bool secondTap =
        lastTap_ &&
        event.timestamp() - lastTap_->time <= quint64(hints->mouseDoubleClickInterval()) &&
        (point - lastTap_->at).manhattanLength() <= hints->touchDoubleTapDistance();
    lastTap_ = secondTap ? std::nullopt : std::optional(Tap{event.timestamp(), point});
    if (auto* button = qobject_cast<QAbstractButton*>(widgets_.window().childAt(point));
        button && button->isEnabled()) {
        // The button and the boxes are pressed and clicked as the mouse does.
        touchedButton_ = button;
        button->setDown(true);
        if (button->focusPolicy() & Qt::ClickFocus) {
            button->setFocus(Qt::MouseFocusReason);
        }
    } else {
        down(point, !secondTap);
    }
}

void PointerPlay::fingerReleased(const QPoint& point) {
    finger_.reset();
    if (QAbstractButton* button = std::exchange(touchedButton_, nullptr)) {
        button->setDown(false);
        if (button->rect().contains(button->mapFrom(&widgets_.window(), point))) {
            button->click();
        }
    } else {
        up(point);
    }
}

void PointerPlay::touchCancelled() {
    finger_.reset();
    lastTap_.reset(); // no tap: the next one is a first tap
    if (QAbstractButton* button = std::exchange(touchedButton_, nullptr)) {
        button->setDown(false); // not clicked
    }
    cancel();
}

} // namespace zenni::ui
