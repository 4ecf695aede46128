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

class QTimer;

namespace zenni::ui {

class Announcer;
class DragFeedback;
class DropMark;
class KeyboardPlay;

// The quiz window. It shows the window model with one widget per control that
// lies in the window, created once, and turns the player's clicks, drags, keys
// and the timers' ticks into events for the routing; after each event it shows
// what the handler changed. It decides nothing of the quiz.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    FormWindow(model::WindowModel& window, const model::Router& router);
    ~FormWindow() override;

    // The widget that shows a control (nullptr for the number cells and timers,
    // which have none). Each widget's objectName is the control's name.
    QWidget* widgetFor(model::Name name) const { return widgets_[model::indexOf(name)]; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createWidgets();
    QWidget* createWidget(const model::Control& control);
    void createTimer(const model::Control& timer);
    void orderFocus();

    void raiseEvent(model::Name target, model::Event event,
                    std::optional<model::Name> source = std::nullopt);
    // Shows what the handlers changed; returns the labels with news, those shown
    // by it and those written while shown, in Name order.
    std::vector<model::Name> showChanges();
    void tellNews(const std::vector<model::Name>& labels);
    void showControl(const model::Control& control);
    void syncTimer(const model::Control& timer);

    std::optional<model::Name> controlAt(const QPoint& point) const;
    // A left press: it starts a drag on a title, and unless it is the second of
    // a double click, it may end as a click on the control under it.
    void takePress(const QPoint& point, bool mayClick);
    void startDrag(model::Name title, const QPoint& point);
    void endDrag(const QPoint& point);
    // Ends a mouse drag as a release where nothing takes it would: nothing dropped.
    void cancelDrag();

    model::WindowModel& window_;
    const model::Router& router_;
    std::array<QWidget*, model::kControlCount> widgets_{};
    std::array<QTimer*, model::kControlCount> timers_{};
    Announcer* announcer_ = nullptr;
    DragFeedback* dragFeedback_ = nullptr;
    DropMark* dropMark_ = nullptr;
    std::unique_ptr<KeyboardPlay> keyboard_;

    // The press in progress: the control a click would go to, or the dragged title
    // and where the pointer holds it.
    std::optional<model::Name> pressed_;
    std::optional<model::Name> dragged_;
    std::optional<model::Name> dropTarget_; // the year marked under the dragged title
    QPoint dragHold_;
    bool iconGiven_ = false;
};

} // namespace zenni::ui
