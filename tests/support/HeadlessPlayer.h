// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "RunPlan.h"
#include "model/Routing.h"
#include "model/WindowModel.h"

#include <string>
#include <vector>

namespace zenni::testing {

// Plays the quiz without a window, the way the window does it: every action goes
// through the quiz's routing, and nothing happens to a control that a player could
// not reach (hidden or greyed).
class HeadlessPlayer {
public:
    explicit HeadlessPlayer(std::string decimalSeparator = ",");

    // A click: a check box toggles first, as under the player's hand. Returns
    // whether a handler ran.
    bool click(model::Name control);
    // Press on a title, release over a control. Returns whether a drop was raised.
    bool drag(model::Name title, model::Name onto);
    // A planned step: a click, or a drag. Returns whether a handler ran.
    bool play(const Step& step) {
        return step.onto ? drag(step.control, *step.onto) : click(step.control);
    }
    // Lets every due timer tick once, as the event loop would after the handler
    // returned. Returns how many ticked.
    int tickDueTimers();

    const model::WindowModel& model() const { return model_; }
    const std::string& caption(model::Name control) const { return model_[control].Caption; }
    bool isShown(model::Name control) const { return model_[control].Visible; }
    // The drawn controls that are visible now, in Name order.
    std::vector<model::Name> shownControls() const;
    // How many handlers have run, the window's Load included.
    int handlersRun() const { return handlersRun_; }

private:
    bool raise(model::Name target, model::Event event, std::optional<model::Name> source = {});

    model::WindowModel model_;
    int handlersRun_ = 0;
};

} // namespace zenni::testing
