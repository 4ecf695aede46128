// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Routing.h"
#include "model/WindowModel.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QTimer;
class QTouchEvent;

namespace zenni::ui {

class Announcer;
class HeldTitle;
class KeyboardPlay;

// The quiz window. It shows the window model with one widget per control that
// lies in the window, made when the control first shows, and turns the player's
// clicks, drags, touches, keys and the timers' ticks into events for the
// routing; after each event it shows what the handler changed. It decides
// nothing of the quiz.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    FormWindow(model::WindowModel& model, const model::Router& router);
    ~FormWindow() override;

    // The widget that shows a control: nullptr for the number cells and timers,
    // which have none, and for a control that has not yet shown, whose widget is
    // made when it first does. Each widget's objectName is the control's name.
    QWidget* widgetFor(model::Name name) const { return widgets_[model::indexOf(name)]; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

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

    void createWidgets();
    bool getsWidget(const model::Control& control) const;
    // The widget of a control, made when the control first shows; nullptr while
    // it has not shown, or if it gets none.
    QWidget* widgetShowing(const model::Control& control);
    QWidget* createWidget(const model::Control& control);
    void stackInDesignOrder(const model::Control& control);
    void createTimer(const model::Control& timer);
    void orderFocus();

    void raiseEvent(model::Name target, model::Event event,
                    std::optional<model::Name> source = std::nullopt);
    // The step's news for a screen reader, the verdict first: the labels that
    // `changes` bring into view and the captions written on shown labels.
    QStringList newsOf(const std::vector<model::Name>& changes);
    // The control that takes the focus when the step greys or hides the focused
    // one, or the window itself when a hidden one leaves no control to take it;
    // none if the focus stays.
    QWidget* focusHeir();
    // Gives a box or the window that carried a step's news its own name again.
    void forgetNewsIn(QWidget* lostFocus);
    // Shows what the handlers changed.
    void showChanges(const std::vector<model::Name>& changes);
    // What the screen shows, to be read again: the shown captions, leaving out
    // the greyed titles and years, and saying which statements are answered.
    QStringList screenNews() const;
    // Whether the window shows the end of a step: no deferred screen is due.
    bool settled() const { return model_.dueTimers().empty(); }
    // Gives the window the focus that a hidden control would keep.
    void keepFocusInWindow();
    void showControl(const model::Control& control);
    void syncTimer(const model::Control& timer);

    // The control that `widget` shows, if it shows one.
    std::optional<model::Name> nameOf(const QWidget* widget) const;
    std::optional<model::Name> controlAt(const QPoint& point) const;
    bool isGreyedLabel(model::Name name) const;

    // What a mouse button or a finger does, in window coordinates.
    void pointerDown(const QPoint& point, bool mayClick);
    void pointerMoved(const QPoint& point, bool held);
    void pointerUp(const QPoint& point);
    // A press that ends with nothing done: the system took the pointer or the
    // touch away, or Escape called the drag off.
    void pointerCancelled();
    void takeTouch(QTouchEvent* event);

    model::WindowModel& model_;
    const model::Router& router_;
    std::array<QWidget*, model::kControlCount> widgets_{};
    std::array<QTimer*, model::kControlCount> timers_{};
    Announcer* announcer_ = nullptr;
    QWidget* namedWithNews_ = nullptr; // the box or window whose name begins with a step's news
    QMetaObject::Connection focusWatch_;
    std::unique_ptr<HeldTitle> held_;
    std::unique_ptr<KeyboardPlay> keyboard_;

    std::optional<Press> press_;
    std::optional<int> finger_; // the touch point that plays; other fingers do nothing
    QAbstractButton* touchedButton_ = nullptr;
    std::optional<Tap> lastTap_;
    bool iconGiven_ = false;
};

} // namespace zenni::ui
