// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Routing.h"
#include "model/WindowModel.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QTimer;

namespace zenni::ui {

class DragFeedback;
class KeyboardMark;

// The quiz window. It shows the window model with one widget per drawn control,
// created once, and turns the player's clicks, drags and timer ticks into events
// for the routing; after each event it shows what the handler changed. It decides
// nothing of the quiz.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    FormWindow(model::WindowModel& window, const model::Router& router);
    ~FormWindow() override;

    // The widget that shows a control (nullptr for the number cells and timers,
    // which are never drawn). Each widget's objectName is the control's name.
    QWidget* widgetFor(model::Name name) const { return widgets_[model::indexOf(name)]; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createWidgets();
    QWidget* createWidget(const model::Control& control);
    void setTabOrder();

    void raiseEvent(model::Name target, model::Event event,
                    std::optional<model::Name> source = std::nullopt);
    void showChanges();
    void showControl(const model::Control& control);

    std::optional<model::Name> controlAt(const QPoint& point) const;
    void startDrag(model::Name title, const QPoint& point);
    void endDrag(const QPoint& point);

    // Play from the keyboard, with the markers the design gives every option,
    // title and year ("а)", "1)"...): see keyPressEvent.
    std::optional<model::Name> labelMarked(const QString& marker) const;
    std::vector<model::Name> shownLabelsAnswering(model::Event event) const;
    void pickUp(model::Name title);
    void moveMark(int step);
    void dropHeld(model::Name year);
    void putDownHeld();

    model::WindowModel& window_;
    const model::Router& router_;
    std::array<QWidget*, model::kControlCount> widgets_{};
    std::array<QTimer*, model::kControlCount> timers_{};
    DragFeedback* dragFeedback_ = nullptr;
    KeyboardMark* keyboardMark_ = nullptr;

    // The press in progress: the control a click would go to, or the dragged title
    // and where the pointer holds it.
    std::optional<model::Name> pressed_;
    std::optional<model::Name> dragged_;
    QPoint dragHold_;
    // A title picked up from the keyboard, and the year marked for it.
    std::optional<model::Name> held_;
    std::optional<model::Name> marked_;
};

} // namespace zenni::ui
