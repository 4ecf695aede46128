// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Control.h"

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace zenni::model {

// The window as data: every control of the design, built once in its initial
// state and changed only through the operations below. Handlers use the first
// group; the window binding also sets the checked state the player leaves on a
// check box and collects what changed after each event.
class WindowModel {
public:
    // The decimal separator comes from the player's regional settings and is used
    // both to write and to read the number cells for the whole run.
    explicit WindowModel(std::string decimalSeparator);

    const Control& operator[](Name name) const { return controls_[indexOf(name)]; }
    const std::array<Control, kControlCount>& controls() const { return controls_; }

    // Operations of the handlers. Setting a property to the value it has is harmless.
    void setCaption(Name name, std::string_view caption);
    void setVisible(Name name, bool visible);
    void setEnabled(Name name, bool enabled);

    // The number cells: hidden labels whose captions hold the score and the two counters.
    double CellValue(Name cell) const;
    void AddToCell(Name cell, double step);

    // The player's hand on a check box.
    void setChecked(Name name, bool checked);

    // Whether an event on the control may reach its handler: it is enabled and,
    // unless it is the window or a timer, visible.
    bool takesEvents(Name name) const;
    // Whether a press on the control starts a drag.
    bool canDrag(Name name) const;
    // The timers that are due to tick: those whose Enabled is true.
    std::vector<Name> dueTimers() const;

    // The controls changed since the last call, in Name order.
    std::vector<Name> takeChanges();
    // The controls whose captions handlers wrote since the last call, in Name
    // order, whether or not the text changed: a verdict given twice is news twice.
    std::vector<Name> takeCaptionWrites();

private:
    Control& at(Name name) { return controls_[indexOf(name)]; }
    void markChanged(Name name) { changed_.set(indexOf(name)); }

    std::array<Control, kControlCount> controls_;
    std::string decimalSeparator_;
    std::bitset<kControlCount> changed_;
    std::bitset<kControlCount> captionWritten_;
};

} // namespace zenni::model
