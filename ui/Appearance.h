// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Control.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QRect>

class QWidget;

namespace zenni::ui {

// How the design's units, fonts, colours and pictures look in Qt. Sizes are in
// device-independent pixels: 15 twips each, which Qt scales to the screen.
constexpr int pixels(model::Twips twips) {
    return twips / model::kTwipsPerPixelAt96Dpi;
}
QRect rectFor(const model::Box& box);

// The bundled faces that stand in for "MS Sans Serif" in every control, whatever
// fonts the machine has. The bold one, the only one the start screen shows, is
// registered once, after the application object; the window registers the
// regular one just after its first frame (a second call does nothing).
void registerStartFace();
void registerLaterFace();

// The font of a control; `windowFont` (the window's own) when the control names none.
QFont fontFor(const model::Font& font, const model::Font& windowFont);

// The design's light look, whatever the desktop's palette: a white window, black
// text, and greyed text plainly fainter than that. Only the selection highlight
// and its text (system colours 13 and 14) come from `desktop`. Set on the window,
// it reaches every widget in it: with every role set, it outweighs the palettes a
// platform theme gives labels and buttons of their own.
QPalette designPalette(const QPalette& desktop);

// Black or white, whichever reads better on `background`.
QColor readableOn(const QColor& background);
// `text` greyed on `background`: plainly fainter, still to be read.
QColor greyedOn(const QColor& text, const QColor& background);
// The contrast ratio of two colours, 1 to 21, as accessibility guidelines count it.
double contrast(const QColor& a, const QColor& b);

// An RGB colour, or a system colour taken from the palette (13 selection
// highlight, 14 highlighted text). `fallback` serves for the default colour.
QColor colourFor(const model::Colour& colour, const QPalette& palette, const QColor& fallback);

// A widget's text colour in the active and inactive window; the disabled group
// keeps the palette's greyed text, or takes `greyed` when one is given.
void setForeground(QWidget* widget, const QColor& colour, const QColor& greyed = {});
// A widget's background, filled in its background role (Button for check boxes).
void setBackground(QWidget* widget, const QColor& colour);

// The picture for a screen of this device pixel ratio: above 1, the one drawn
// at twice the size, shown at the same logical size.
QPixmap pictureFor(model::Picture picture, qreal devicePixelRatio);
// The window's icon at every size a desktop shows it.
QIcon iconFor(model::Picture picture);

} // namespace zenni::ui
