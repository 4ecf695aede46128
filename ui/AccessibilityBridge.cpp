// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "AccessibilityBridge.h"

#include <QGuiApplication>

namespace zenni::ui {

namespace {

// The platform, not the system: under the offscreen platform no bridge runs,
// and the tests read the window as AT-SPI would on either system.
bool onUiAutomation() {
    return QGuiApplication::platformName() == QLatin1String("windows");
}

bool inThePage() {
    return QGuiApplication::platformName() == QLatin1String("wasm");
}

} // namespace

bool bridgeGivesScreenPixels() {
    return onUiAutomation();
}

bool bridgeTellsOfAClearedFocus() {
    return onUiAutomation();
}

bool bridgeGivesNewsTheFocus() {
    return !onUiAutomation();
}

bool bridgeNamesTheFocusFirst() {
    return !inThePage();
}

} // namespace zenni::ui
