// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

class QWidget;

namespace zenni::ui {

// In a browser the page gives the window a box of the window's own shape,
// smaller than the window where the screen is (a phone, a tablet upright).
// There the window is drawn scaled to fill the box, as one picture, at the
// screen's own pixels: the toolkit's high-DPI scaling does it, so that the
// text stays crisp and every press, touch and copy in the page lands where its
// control is drawn. It follows the box as it changes (a rotation, a resize).
// Elsewhere it does nothing.
void fitInPage(QWidget& window);

} // namespace zenni::ui
