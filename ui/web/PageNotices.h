// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObjectList>
#include <QPointer>

#include <emscripten/val.h>

#include <utility>
#include <vector>

namespace zenni::ui::web {

// The newest notice told in the window (Announcer), as an element of the page,
// named with the news of one step, one sentence a line, that can take the
// page's focus: the notice that holds the
// window's news focus takes it, so that a screen reader says it at once, the
// verdict first, and a braille display keeps its line, as on the desktop. A
// live region would be said only after whatever the focus says, and not kept
// on a braille display. Older ones go from the page: an arrow key's caret
// movement would have a screen reader read them out again (Orca 43). Numbered,
// so that one can tell how many were told.
class PageNotices {
public:
    // The notices go into `box`, beside the window's copies.
    explicit PageNotices(emscripten::val box);

    // Adds the notices of `notices`, the window's, told since the last one
    // added; the ones before the newest stay until `dropOld`, so that the
    // page's focus can move on first.
    void update(const QObjectList& notices);
    void dropOld();
    // The element of the notice that holds the focus, or undefined.
    emscripten::val holdingTheFocus() const;

private:
    emscripten::val container_;
    // Watched, since a notice the window lets go of is deleted, and a new one
    // may come at its address.
    std::vector<std::pair<QPointer<QObject>, emscripten::val>> elements_;
    int told_ = 0;
};

} // namespace zenni::ui::web
