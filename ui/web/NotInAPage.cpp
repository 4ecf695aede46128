// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The desktop's builds have no page to mirror the window in: their screen
// readers read the window itself, through AT-SPI or UI Automation. Nor a box
// of the page to fit: the window is always at its own size.
#include "PageFit.h"
#include "PageMirror.h"

namespace zenni::ui {

void mirrorInPage(QWidget&) {}

void fitInPage(QWidget&) {}

} // namespace zenni::ui
