// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Routing.h"

#include <algorithm>

namespace zenni::model {

bool Router::raise(WindowModel& window, Name target, Event event,
                   std::optional<Name> source) const {
    if (!window.answers(target)) {
        return false;
    }
    if (event == Event::DragDrop && (!source || !window.canDrag(*source))) {
        return false;
    }
    const auto route = std::ranges::find_if(
        routes_, [&](const Route& r) { return r.control == target && r.event == event; });
    if (route == routes_.end()) {
        return false;
    }
    route->handler(window, EventArgs{target, source});
    return true;
}

} // namespace zenni::model
