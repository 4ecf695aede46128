// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "HeadlessPlayer.h"

#include "model/StartUp.h"
#include "quiz/Routes.h"

namespace zenni::testing {

using model::Event;
using model::Name;

// Plays the quiz on a model alone, with no widgets and no event loop. Clicks, drags and timer
// ticks all end in raise(), which sends the event through the quiz's router and adds to the count
// when a handler ran. Time stands still until tickDueTimers() is called.
HeadlessPlayer::HeadlessPlayer(std::string decimalSeparator)
    : model_(model::startUp(std::move(decimalSeparator), quiz::router()))
    , handlersRun_(1) {}

bool HeadlessPlayer::raise(Name target, Event event, std::optional<Name> source) {
    const bool ran = quiz::router().raise(model_, target, event, source);
    handlersRun_ += ran ? 1 : 0;
    // The changes are dropped here, as no window is waiting to draw them.
    model_.takeChanges();
    return ran;
}

bool HeadlessPlayer::click(Name control) {
    return raise(control, Event::Click);
}

bool HeadlessPlayer::drag(Name title, Name onto) {
    // A title that cannot be dragged ends here: no event is raised and the count stays.
    if (!model_.canDrag(title)) {
        return false;
    }
    return raise(onto, Event::DragDrop, title);
}

int HeadlessPlayer::tickDueTimers() {
    int ticked = 0;
    for (const Name timer : model_.dueTimers()) {
        ticked += raise(timer, Event::Timer) ? 1 : 0;
    }
    return ticked;
}

std::vector<Name> HeadlessPlayer::shownControls() const {
    std::vector<Name> shown;
    for (const model::Control& c : model_.controls()) {
        if (c.Visible && model::isWidget(c.cls)) {
            shown.push_back(c.name);
        }
    }
    return shown;
}

} // namespace zenni::testing
