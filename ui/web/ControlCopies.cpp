// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ControlCopies.h"

#include "PageElements.h"
#include "ui/ControlWidgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

namespace zenni::ui::web {

namespace {

// Mirrors the window's visible accessible children as page elements, through which a browser's
// screen reader can read and activate the controls. `update` walks the children, makes or reuses
// an element for each, writes what changed and puts the elements in the children's order.
// `dropGone` relies on the set of shown controls that `update` leaves behind, and removes the
// other elements. `activate` goes the opposite way, from an element's id to its control. An empty
// role marks a label that is plain text, which `write` and `activate` treat differently from the
// rest.
std::string ariaRole(QAccessible::Role role, const QObject* control) {
    switch (role) {
    case QAccessible::Button:
        return "button";
    case QAccessible::CheckBox:
        return "checkbox";
    case QAccessible::StaticText: {
        const auto* label = qobject_cast<const QWidget*>(control);
        return label && isPressable(*label) ? "button" : std::string();
    }
    default:
        return "img"; // the pictures and the drawn lines
    }
}

} // namespace

ControlCopies::ControlCopies(QWidget& window, val application)
    : window_(window)
    , application_(std::move(application)) {}

void ControlCopies::update() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&window_);
    if (!window) {
        return;
    }
    // Filled afresh on each walk: a child skipped below as invisible is missing from it, and so
    // loses its element in `dropGone`.
    shown_.clear();
    val after = val::null();
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (!child || !child->object() || child->state().invisible) {
            continue;
        }
        val element = elementFor(child->object());
        write(element, child->object(), copyOf(*child));
        // An element is moved only when it is not already next in line. If the page holds A, B, C
        // and B is hidden, C is not the sibling expected after A, so it goes in before B; B, now
        // last, is left for `dropGone`. At the end of the list `expected` is null, and
        // `insertBefore` then appends.
        const val expected = after.isNull() ? application_["firstChild"] : after["nextSibling"];
        if (!expected.strictlyEquals(element)) {
            application_.call<void>("insertBefore", element, expected);
        }
        after = element;
        shown_.insert(child->object());
    }
}

void ControlCopies::dropGone() {
    for (auto it = elements_.begin(); it != elements_.end();) {
        // The control may be destroyed already, so its pointer serves as a key and is not
        // followed. Both maps forget it together: a new control at the same address must not be
        // taken for one already written.
        if (!shown_.contains(it->first)) {
            it->second.call<void>("remove");
            copies_.erase(it->first);
            it = elements_.erase(it);
        } else {
            ++it;
        }
    }
}

val ControlCopies::copyOf(const QObject* control) const {
    const auto it = elements_.find(const_cast<QObject*>(control));
    return it != elements_.end() ? it->second : val::undefined();
}

ControlCopies::Copy ControlCopies::copyOf(QAccessibleInterface& control) const {
    Copy copy;
    copy.role = ariaRole(control.role(), control.object());
    copy.name = control.text(QAccessible::Name).toStdString();
    const QAccessible::State state = control.state();
    if (control.role() == QAccessible::CheckBox || control.role() == QAccessible::RadioButton) {
        // Stays empty for other roles, which keeps "cannot be checked" apart from "false".
        copy.checked = state.checked ? "true" : "false";
    }
    copy.disabled = state.disabled;
    if (const auto* widget = qobject_cast<const QWidget*>(control.object())) {
        copy.box = inPage(window_, QRect(widget->mapTo(&window_, QPoint()), widget->size()));
    }
    return copy;
}

val ControlCopies::elementFor(QObject* control) {
    if (const auto it = elements_.find(control); it != elements_.end()) {
        return it->second;
    }
    // The id is what `activate` finds the control by, and the rising serial gives each new element
    // its own. The tabindex of -1 keeps the copy out of the Tab order while still letting it take
    // the focus.
    val element = newElement(application_);
    element.call<void>("setAttribute", std::string("id"),
                       "zenni-control-" + std::to_string(++serial_));
    element.call<void>("setAttribute", std::string("tabindex"), std::string("-1"));
    element.call<void>("addEventListener", std::string("click"),
                       val::module_property("zenniCopyActivated"));
    // A browser that activates a copy for a screen reader may send it the
    // mouse's presses too (Chromium); from the copy they would reach the
    // window as a second click. No player's own pointer comes to a copy.
    for (const char* press : {"pointerdown", "pointerup", "mousedown", "mouseup"}) {
        element.call<void>("addEventListener", std::string(press),
                           val::module_property("zenniCopyKeepsItsPress"));
    }
    elements_.emplace(control, element);
    return element;
}

// Only what changed is written, so that a screen reader hears of no change
// that is none.
void ControlCopies::write(val element, QObject* control, const Copy& copy) {
    if (const auto it = copies_.find(control); it != copies_.end() && it->second == copy) {
        return;
    }
    setAttribute(element, "role", copy.role);
    // The name stands in one place, as text or as the label, and the other is emptied, since a
    // label that becomes pressable keeps its element and would otherwise carry its name twice.
    if (copy.role.empty()) {
        element.set("textContent", copy.name);
        setAttribute(element, "aria-label", {});
    } else {
        element.set("textContent", std::string());
        setAttribute(element, "aria-label", copy.name);
    }
    setAttribute(element, "aria-checked", copy.checked);
    setAttribute(element, "aria-disabled", copy.disabled ? "true" : "");
    placeOver(element, copy.box);
    copies_[control] = copy;
}

void ControlCopies::activate(const std::string& id) {
    for (const auto& [control, element] : elements_) {
        if (element["id"].as<std::string>() != id) {
            continue;
        }
        const Copy& copy = copies_[control];
        // Judged by the copy last written, which is what the screen reader was told, not by the
        // control's state now.
        if (copy.disabled || copy.role.empty()) {
            return; // a greyed control, or a line of text, plays nothing
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->click();
        } else if (auto* label = qobject_cast<QWidget*>(control); label && isPressable(*label)) {
            pressAndRelease(*label);
        }
        // The loop must not go on after a click, whose handlers may change the map it walks.
        return;
    }
}

void ControlCopies::pressAndRelease(QWidget& label) {
    // Where the mouse would: the labels leave their presses to the window.
    const QPointF at = label.mapTo(&window_, label.rect().center());
    const QPointF global = window_.mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // As Qt has it, a release no longer counts its own button among those held. Press and
        // release share one point, so the pair is a click and not a drag.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, at, global, Qt::LeftButton, held, Qt::NoModifier,
                          QPointingDevice::primaryPointingDevice());
        QApplication::sendEvent(&window_, &event);
    }
}

} // namespace zenni::ui::web
