// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "WaylandFrame.h"

#include "AccessibleObjects.h"
#include "FormWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace zenni::ui {

namespace {
constexpr int kTitleBarHeight = 30;
}

WaylandFrame::WaylandFrame(std::unique_ptr<FormWindow> owned)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , form_(*owned)
    , titleBar_(new QWidget(this)) {
    presentAsFrame(staticMetaObject);
    setWindowTitle(form_.windowTitle());
    setAccessibleName(form_.accessibleName());
    setPalette(form_.palette());

    titleBar_->setFixedHeight(kTitleBarHeight);
    titleBar_->setAutoFillBackground(true);
    QPalette bar = titleBar_->palette();
    bar.setColor(QPalette::Window, bar.color(QPalette::Button));
    titleBar_->setPalette(bar);
    auto* title = new QLabel(form_.windowTitle(), titleBar_);
    QFont bold = form_.font(); // the window's own face, the same on every machine
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignCenter);
    auto* close = new QToolButton(titleBar_);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    close->setAccessibleName(QStringLiteral("Закрыть"));
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    closeButton_ = close;
    auto* iconLabel = new QLabel(titleBar_); // the icon comes after the first frame
    iconLabel_ = iconLabel;
    iconLabel->setAlignment(Qt::AlignCenter);
    // The title stays centred over the window: the icon and the button stand in
    // square boxes of the same size at either end.
    iconLabel->setFixedSize(kTitleBarHeight, kTitleBarHeight);
    close->setFixedSize(kTitleBarHeight, kTitleBarHeight);
    auto* barLayout = new QHBoxLayout(titleBar_);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);
    barLayout->addWidget(iconLabel);
    barLayout->addWidget(title, 1);
    barLayout->addWidget(closeButton_);
    for (QWidget* grip :
         {titleBar_, static_cast<QWidget*>(title), static_cast<QWidget*>(iconLabel)}) {
        grip->installEventFilter(this);
    }

    // The form keeps its own size and every behaviour of its own, the focus where
    // it put it included; only its frame is drawn here.
    QWidget* focused = form_.focusWidget();
    owned.release()->setParent(this, Qt::Widget);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar_);
    layout->addWidget(&form_);
    setFixedSize(form_.width(), kTitleBarHeight + form_.height());
    if (focused) {
        focused->setFocus();
    }
}

bool WaylandFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && windowHandle()) {
        // The compositor moves the window while the button is held.
        windowHandle()->startSystemMove();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool WaylandFrame::event(QEvent* event) {
    // Qt hands a top-level widget its icon's change here, not to changeEvent.
    if (event->type() == QEvent::WindowIconChange && iconLabel_) {
        iconLabel_->setPixmap(windowIcon().pixmap(QSize(16, 16), devicePixelRatioF()));
    }
    return QWidget::event(event);
}

void WaylandFrame::closeEvent(QCloseEvent* event) {
    form_.close(); // the form stops its timers as it closes
    QWidget::closeEvent(event);
}

} // namespace zenni::ui
