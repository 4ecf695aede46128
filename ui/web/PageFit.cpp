// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The window scaled to the page's box (see PageFit.h). The page sizes the box
// (index.html); here the toolkit is told the scale that makes the window, at
// its own size, fill it.
#include "PageFit.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

namespace zenni::ui {

namespace {

// The toolkit's scale for the screen that the page's box is to the window: its
// own pixels to the page's. The page keeps the box of the window's width times
// the scale, and of a height within a fraction of a pixel of the window's
// height times it, so that the window, full screen in the box, is still its own
// size at that scale.
void fit(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!handle || !handle->handle() || !handle->screen()) {
        return;
    }
    QScreen* screen = handle->screen();
    const QRect box = screen->handle()->geometry();
    const qreal scale = std::min(qreal(1), qreal(box.width()) / window.maximumWidth());
    if (box.isEmpty() || qFuzzyCompare(QHighDpiScaling::factor(screen), scale)) {
        return;
    }
    // (The toolkit warns that it draws factors below 1 wrong; what it draws
    // wrong is a window's parts that are not on whole pixels of its own, which
    // this window, drawn whole into one picture, does not have.)
    QHighDpiScaling::setScreenFactor(screen, scale);
    // The window drawn anew at the new scale, into a canvas of the box's size.
    QWindowSystemInterface::handleWindowDevicePixelRatioChanged<
        QWindowSystemInterface::SynchronousDelivery>(handle);
    handle->handle()->setGeometry(box);
}

// At a scale below 1 a control that hides or moves leaves slivers of its
// edges behind: the toolkit repaints the part of the window it uncovers in the
// window's own pixels, rounded, which misses the page's pixels at its edges.
// So the whole window is drawn anew then, as one picture.
class WholeRepaint : public QObject {
public:
    explicit WholeRepaint(QWidget& window)
        : QObject(&window)
        , window_(window) {
        qApp->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Hide:
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize: {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && window_.isAncestorOf(widget) && scaled()) {
                window_.update();
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

    bool scaled() const {
        const QWindow* handle = window_.windowHandle();
        return handle && !qFuzzyCompare(QHighDpiScaling::factor(handle), qreal(1));
    }

    QWidget& window_;
};

} // namespace

void fitInPage(QWidget& window) {
    new WholeRepaint(window);
    fit(window);
    // The page's box changes as the screen turns or the browser's window is
    // resized; the toolkit tells the screen's new size, in the page's pixels.
    QScreen* screen = window.screen();
    const auto follow = [&window] { fit(window); };
    QObject::connect(screen, &QScreen::geometryChanged, &window, follow, Qt::QueuedConnection);
}

} // namespace zenni::ui
