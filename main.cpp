// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/StartUp.h"
#include "quiz/Routes.h"
#include "ui/Appearance.h"
#include "ui/FormWindow.h"
#include "ui/RegionalSettings.h"
#include "ui/SessionBus.h"
#include "ui/WaylandFrame.h"
#include "ui/web/PageFit.h"
#include "ui/web/PageMirror.h"

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

int main(int argc, char* argv[]) {
    zenni::ui::keepSessionBusFromLaunching();
    // The quiz takes nothing from its command line, not even the toolkit's options.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication app(toolkitArgc, argv);
    // The launcher's id, so that a desktop matches the window to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZENNI_APP_ID));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZENNI_VERSION));
    zenni::ui::registerStartFace();

    zenni::model::WindowModel window =
        zenni::model::startUp(zenni::ui::systemDecimalSeparator(), zenni::quiz::router());
    auto form = std::make_unique<zenni::ui::FormWindow>(window, zenni::quiz::router());
    // The window on the desktop owns the form: it is the form itself, or on
    // Wayland a frame around it. Wayland compositors often leave the frame to the
    // program, and the toolkit's own has minimize and maximize buttons that this
    // window cannot honour. The model outlives both, having been made first.
    std::unique_ptr<QWidget> topLevel;
    const bool onWayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (onWayland) {
        topLevel = std::make_unique<zenni::ui::WaylandFrame>(std::move(form));
    } else {
        topLevel = std::move(form);
    }
    if (QGuiApplication::platformName() == QLatin1String("wasm")) {
        // In a browser the window fills the box the page keeps for it, at its
        // own size or scaled down to a small screen, with no title bar of the
        // toolkit's drawing around it.
        topLevel->showFullScreen();
        zenni::ui::fitInPage(*topLevel);
        zenni::ui::mirrorInPage(*topLevel);
    } else {
        topLevel->show();
    }
    const int status = QApplication::exec();
    topLevel.reset();
    if (onWayland) {
        // The toolkit's Wayland client (Qt 6.4) now and then never ends its
        // teardown: its event thread waits for a read that the main thread never
        // finishes. The window is gone and the quiz keeps nothing, so a teardown
        // still running after two seconds is cut short.
        std::thread([status] {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            std::_Exit(status);
        }).detach();
    }
    return status;
}
