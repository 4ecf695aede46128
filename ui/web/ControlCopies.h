// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRect>

#include <emscripten/val.h>

#include <map>
#include <set>
#include <string>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace zenni::ui::web {

// The copies of the window's shown controls in the page, in the window's
// order, which is the design's: each an element of the role a screen reader
// announces (the start button and each option, title or year that a click
// plays a button, the boxes check boxes, the other captions text, the
// pictures and lines images), with the control's accessible name and state
// (checked, unavailable), laid over the control where it is drawn. Activating
// a copy, as a screen reader does with a click on it or its default action
// (VoiceOver's and TalkBack's double tap, NVDA's Enter), does what a click on
// the control does: the button and the boxes are clicked, and a label is
// pressed and released at its middle, as the mouse would, so that a title and
// then a year drop the title there.
class ControlCopies {
public:
    // The copies go into `application`, the element that stands for the window.
    ControlCopies(QWidget& window, emscripten::val application);

    // Brings the copies to what the window shows; the copies of controls no
    // longer shown are kept until `dropGone`, so that the page's focus can move
    // on first.
    void update();
    void dropGone();
    // The copy of `control`, or undefined if it has none.
    emscripten::val copyOf(const QObject* control) const;
    // A copy activated, by its element's id.
    void activate(const std::string& id);

private:
    // What the page shows a screen reader of one control.
    struct Copy {
        std::string role; // ARIA's; empty for a line of text
        std::string name;
        std::string checked; // "true", "false", or empty where it does not apply
        bool disabled = false;
        QRect box; // in the page, over the window
        bool operator==(const Copy&) const = default;
    };
    Copy copyOf(QAccessibleInterface& control) const;
    emscripten::val elementFor(QObject* control);
    void write(emscripten::val element, QObject* control, const Copy& copy);
    void pressAndRelease(QWidget& label);

    QWidget& window_;
    emscripten::val application_;
    std::map<QObject*, emscripten::val> elements_;
    std::map<QObject*, Copy> copies_;
    std::set<QObject*> shown_;
    int serial_ = 0;
};

} // namespace zenni::ui::web
