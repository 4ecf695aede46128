// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "Control.h"
#include "WindowModel.h"

#include <optional>
#include <span>
#include <vector>

namespace zenni::model {

enum class Event : std::uint8_t { Load, Click, DragDrop, Timer };

struct EventArgs {
    Name target{};
    std::optional<Name> source; // DragDrop only: the dragged label
};

// A handler is a straight sequence of model operations; it calls no other handler.
using Handler = void (*)(WindowModel& window, const EventArgs& args);

struct Route {
    Name control;
    Event event;
    Handler handler;
};

// Delivers events to the one handler written for each pair of control and event.
class Router {
public:
    explicit Router(std::span<const Route> routes)
        : routes_(routes) {}

    // Runs the handler for (target, event), if there is one and the target answers
    // (visible and enabled). A DragDrop also needs a source that can be dragged.
    // A check box clicked toggles before its handler runs, as a box does on the
    // screen. Returns whether a handler ran.
    bool raise(WindowModel& window, Name target, Event event,
               std::optional<Name> source = std::nullopt) const;

    // Whether some handler is written for (control, event), whatever its state.
    bool handles(Name control, Event event) const;

    // The labels that an `event` would reach now (shown, enabled, with a handler
    // for it), top to bottom as the window shows them.
    std::vector<Name> labelsTaking(const WindowModel& window, Event event) const;

private:
    const Route* find(Name control, Event event) const;

    std::span<const Route> routes_;
};

} // namespace zenni::model
