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

class ControlWidgets;
class HeldTitle;
class KeyboardPlay;
class PointerPlay;
class ScreenReaderNews;

// The quiz window. It turns the player's clicks, drags, touches and keys and the
// timers' ticks into events for the routing, one step each; after each step it
// shows what the handler changed, hands the focus on from a control the step
// greyed or hid, and has a screen reader told the step's news. It decides
// nothing of the quiz.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    FormWindow(model::WindowModel& model, const model::Router& router);
    ~FormWindow() override;

    // The widget that shows a control: nullptr for the number cells and timers,
    // which have none, and for a control that has not yet shown. Each widget's
    // objectName is the control's name.
    QWidget* widgetFor(model::Name name) const;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Paints nothing of its own: the first call tells that the first frame is drawn.
    void paintEvent(QPaintEvent* event) override;

private:
    // One step of the play: the event routed, and what it changed shown and told.
    void playStep(model::Name target, model::Event event,
                  std::optional<model::Name> source = std::nullopt);
    // The window, when the step greys or hides the focused control and another
    // control or the window itself is to take the focus next (Tab goes on from
    // the window); none if the focus stays.
    QWidget* focusHeir();
    // Gives the window the focus that a hidden control would keep.
    void keepFocusInWindow();
    // Shows what the handlers changed.
    void showChanges(const std::vector<model::Name>& changes);
    // Whether the window shows the end of a step: no deferred screen is due.
    bool settled() const { return model_.dueTimers().empty(); }
    void makeTimer(const model::Control& timer);
    void syncTimer(const model::Control& timer);
    // What waits for the first frame to be drawn.
    void afterFirstFrame();

    model::WindowModel& model_;
    const model::Router& router_;
    std::array<QTimer*, model::kControlCount> timers_{};
    std::unique_ptr<ControlWidgets> widgets_;
    std::unique_ptr<ScreenReaderNews> news_;
    std::unique_ptr<HeldTitle> held_;
    std::unique_ptr<KeyboardPlay> keyboard_;
    std::unique_ptr<PointerPlay> pointer_;
    bool firstFrameDrawn_ = false;
};

} // namespace zenni::ui
