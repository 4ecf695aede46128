// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRect>

#include <emscripten/val.h>

#include <string>

class QWidget;

// The few things the page's copy of the window does to the page's elements,
// through emscripten's bridge to the browser's own objects.
namespace zenni::ui::web {

using emscripten::val;

// A new element of the page that holds `near`.
val newElement(const val& near, const std::string& tag = "div");
// Sets an attribute, or removes it for an empty value, only where it changes:
// a screen reader hears of every change.
void setAttribute(val element, const std::string& name, const std::string& value);
// Lays an element over `box` of the window: unseen and taking no pointer, but
// where the control is drawn, for a screen reader's boxes and a finger that
// explores the screen.
void placeOver(val element, const QRect& box);
// `box` of the window in the page's pixels, where the window is drawn scaled
// (PageFit.h).
QRect inPage(const QWidget& window, const QRect& box);

} // namespace zenni::ui::web
