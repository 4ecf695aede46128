// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "PageNotices.h"

#include "PageElements.h"
#include "ui/Notice.h"

#include <QRect>

#include <algorithm>
#include <string>

namespace zenni::ui::web {

PageNotices::PageNotices(val box)
    : container_(newElement(box)) {
    container_.call<void>("setAttribute", std::string("id"), std::string("zenni-news"));
    placeOver(container_, QRect(0, 0, 1, 1));
    box.call<void>("appendChild", container_);
}

void PageNotices::update(const QObjectList& notices) {
    // Every notice told since the last one in the page, in turn; the newest
    // takes the focus.
    qsizetype from = 0;
    if (!elements_.empty() && elements_.back().first) {
        from = notices.indexOf(elements_.back().first.data()) + 1;
    }
    for (QObject* notice : notices.mid(from)) {
        val element = newElement(container_);
        element.call<void>("setAttribute", std::string("id"),
                           "zenni-notice-" + std::to_string(++told_));
        element.call<void>("setAttribute", std::string("tabindex"), std::string("-1"));
        // The news as the element's name alone: a screen reader reading a
        // focused block of text says its name, then the line at its caret
        // (Orca 48), which would say the news' last line again.
        element.call<void>("setAttribute", std::string("aria-label"),
                           static_cast<const Notice*>(notice)->text().toStdString());
        container_.call<void>("appendChild", element);
        elements_.emplace_back(notice, element);
    }
}

void PageNotices::dropOld() {
    while (elements_.size() > 1) {
        elements_.front().second.call<void>("remove");
        elements_.erase(elements_.begin());
    }
}

val PageNotices::holdingTheFocus() const {
    for (const auto& [object, element] : elements_) {
        if (object && static_cast<const Notice*>(object.data())->holdsTheFocus()) {
            return element;
        }
    }
    return val::undefined();
}

} // namespace zenni::ui::web
