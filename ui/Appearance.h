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

#include <string>

namespace zenni::ui {

// How the design's units, fonts, colours and pictures look in Qt. Sizes are in
// device-independent pixels: 15 twips each, which Qt scales to the screen.
constexpr int pixels(model::Twips twips) {
    return twips / model::kTwipsPerPixelAt96Dpi;
}
QRect rectFor(const model::Box& box);

// The decimal separator of the player's regional settings, for the number cells.
std::string systemDecimalSeparator();

// Registers the bundled face that stands in for "MS Sans Serif" in every
// control, whatever fonts the machine has. Call once, after the application object.
void registerBundledFonts();

// The font of a control of the design; the window's default font when the design
// gives none.
QFont fontFor(const model::Font& font);

// An RGB colour, or a system colour taken from the palette (13 selection
// highlight, 14 highlighted text). `fallback` serves for the default colour.
QColor colourFor(const model::Colour& colour, const QPalette& palette, const QColor& fallback);

// The picture for a screen of this device pixel ratio: above 1, the @2x file,
// drawn at the same logical size.
QPixmap pictureFor(model::Picture picture, qreal devicePixelRatio);
// The icon at each size it is drawn at.
QIcon iconFor(model::Picture picture);

} // namespace zenni::ui
