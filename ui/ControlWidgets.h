// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Routing.h"
#include "model/WindowModel.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QPoint;
class QWidget;

namespace zenni::ui {

// The widgets that show the window's controls, one per control that lies in the
// window. Each is made when its control first shows (the first frame needs only
// the start screen's), stacked where the design puts it, and kept in the tab
// order; after each step it shows what the model now says of its control. The
// player's clicks on the button and the boxes come back through `Clicked`.
class ControlWidgets {
public:
    // A box clicked has toggled on the screen; the model toggles it as the click is raised.
    using Clicked = std::function<void(model::Name control)>;

    ControlWidgets(QWidget& window, const model::WindowModel& model, const model::Router& router,
                   Clicked clicked);

    QWidget& window() const { return window_; }

    // The widget that shows a control: nullptr for the number cells and timers,
    // which have none, and for a control that has not yet shown. Each widget's
    // objectName is the control's name.
    QWidget* widgetFor(model::Name name) const { return widgets_[model::indexOf(name)]; }
    // The control that `widget` shows, if it shows one.
    std::optional<model::Name> nameOf(const QWidget* widget) const;
    // The topmost shown control under `point`, in window coordinates.
    std::optional<model::Name> controlAt(const QPoint& point) const;
    // Whether a control has a widget in the window: the number cells lie wholly
    // below it and have none.
    bool liesInWindow(const model::Control& control) const;

    // Shows the control as the model has it, making its widget if it first shows now.
    void show(const model::Control& control);

private:
    QWidget* makeWidget(const model::Control& control);
    void stackInDesignOrder(const model::Control& control);
    // The start button first, then the boxes made so far, in the design's order.
    void orderFocus();

    QWidget& window_;
    const model::WindowModel& model_;
    const model::Router& router_;
    Clicked clicked_;
    std::array<QWidget*, model::kControlCount> widgets_{};
};

// Whether a click on a label's widget plays: an option, a title that can be
// taken up, a year open to a drop. A page's copy of it is something to press
// (the property "pressable" of the widget, kept by ControlWidgets).
bool isPressable(const QWidget& label);

// Names a statement's box so, from its caption and the statement above it.
void nameBox(QCheckBox& box);

// The caption of the shown label that stands nearest above `widget` and across
// its left edge: the statement a check box answers.
QString captionAbove(const QWidget* widget);

} // namespace zenni::ui
