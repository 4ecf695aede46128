// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Routing.h"

#include <algorithm>

namespace zenni::model {

// Refusals come before effects: the target's state is tested first, then the dragged source, and
// not until then is a box toggled or the table searched through find.
bool Router::raise(WindowModel& window, Name target, Event event,
                   std::optional<Name> source) const {
    if (!window.takesEvents(target)) {
        return false;
    }
    if (event == Event::DragDrop && (!source || !window.canDrag(*source))) {
        return false;
    }
    if (event == Event::Click && window[target].cls == ControlClass::CheckBox) {
        // The toggle stands even when no route is found below: the box has then changed although
        // the call returns false.
        window.setChecked(target, !window[target].Checked);
    }
    const Route* route = find(target, event);
    if (!route) {
        return false;
    }
    route->handler(window, EventArgs{target, source});
    return true;
}

bool Router::handles(Name control, Event event) const {
    return find(control, event) != nullptr;
}

std::vector<Name> Router::labelsTaking(const WindowModel& window, Event event) const {
    std::vector<Name> labels;
    for (const Control& c : window.controls()) {
        if (c.cls == ControlClass::Label && window.takesEvents(c.name) && handles(c.name, event)) {
            labels.push_back(c.name);
        }
    }
    // This sort isn't stable, so labels with equal tops may come out in either order.
    std::ranges::sort(labels, {}, [&](Name n) { return window[n].box.top; });
    return labels;
}

const Route* Router::find(Name control, Event event) const {
    const auto route = std::ranges::find_if(
        routes_, [&](const Route& r) { return r.control == control && r.event == event; });
    // Points into the route table the router was given, not a copy, so that table must outlive the
    // router.
    return route == routes_.end() ? nullptr : &*route;
}

} // namespace zenni::model
