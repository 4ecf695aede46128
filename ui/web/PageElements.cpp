// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "PageElements.h"

#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace zenni::ui::web {

// Makes, labels and positions page elements, with inPage turning window rectangles into the page
// pixels that placeOver expects. A new element belongs to its neighbour's document but stays
// detached until a caller appends it.
val newElement(const val& near, const std::string& tag) {
    return near["ownerDocument"].call<val>("createElement", tag);
}

void setAttribute(val element, const std::string& name, const std::string& value) {
    // A missing attribute reads as null, so null is ruled out before the conversion to a string.
    if (value.empty()) {
        if (element.call<bool>("hasAttribute", name)) {
            element.call<void>("removeAttribute", name);
        }
    } else if (const val now = element.call<val>("getAttribute", name);
               now.isNull() || now.as<std::string>() != value) {
        element.call<void>("setAttribute", name, value);
    }
}

void placeOver(val element, const QRect& box) {
    val style = element["style"];
    style.set("position", std::string("absolute"));
    style.set("left", std::to_string(box.x()) + "px");
    style.set("top", std::to_string(box.y()) + "px");
    style.set("width", std::to_string(box.width()) + "px");
    style.set("height", std::to_string(box.height()) + "px");
    style.set("overflow", std::string("hidden"));
    // Transparent rather than hidden by display or visibility, which would also take the element
    // from screen readers.
    style.set("color", std::string("transparent"));
    style.set("outline", std::string("none"));
    style.set("pointerEvents", std::string("none"));
}

QRect inPage(const QWidget& window, const QRect& box) {
    const QWindow* handle = window.windowHandle();
    if (!handle) {
        return box;
    }
    // At factor 0.5, a box at (100, 40) sized 200 by 60 becomes (50, 20) sized 100 by 30.
    return QHighDpi::scale(box, QHighDpiScaling::factor(handle));
}

} // namespace zenni::ui::web
