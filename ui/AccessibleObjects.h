// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QString;
class QWidget;
struct QMetaObject;

namespace zenni::ui {

// The window as a screen reader meets it: the window as a frame, each control
// seen through an object that gives its box in screen pixels, and the notices
// (ui/Notice.h) as objects of their own; one factory makes all three.

// Has screen readers meet the widgets of this class as a frame, which they look
// for at the top of an application (a plain widget is announced as a filler);
// the first call installs the factory, for the controls and the notices too.
void presentAsFrame(const QMetaObject& widgetClass);

// Tells a screen reader that `control`, just shown, is one of the window's
// controls: the window lists only those shown.
void announceShown(QWidget& control);

// Has the window's accessible name begin with `news`, or be its own again when
// `news` is empty. Nothing tells a screen reader of the change, since it would
// say a window's new name aloud at once: it reads the name afresh when the
// focus comes to the window.
void nameWindowWithNews(QWidget& window, const QString& news);

} // namespace zenni::ui
