// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Control.h"

#include <QString>

class QWidget;
struct QMetaObject;

namespace zenni::ui {

// Has screen readers meet the widgets of this class as a frame, which they look
// for at the top of an application (a plain widget is announced as a filler).
void presentAsFrame(const QMetaObject& widgetClass);

// What a screen reader says of a control that shows no text of its own (the
// window, the pictures, the lines); empty for the rest, which are named by their
// captions.
QString spokenName(model::Name name);

// Whether a label's news is said before the rest of what a step brings: the
// verdict, which tells of the answer just given.
bool saidFirst(model::Name name);

// The caption of the shown label that stands nearest above `widget` and across
// its left edge: the statement a check box answers.
QString captionAbove(const QWidget* widget);

} // namespace zenni::ui
