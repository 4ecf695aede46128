// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "FormWindow.h"

#include "AccessibilityBridge.h"
#include "AccessibleObjects.h"
#include "Announcer.h"
#include "Appearance.h"
#include "ControlWidgets.h"
#include "HeldTitle.h"
#include "KeyboardPlay.h"
#include "PointerPlay.h"
#include "ScreenReaderNews.h"
#include "SpokenWords.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QTouchEvent>

#include <algorithm>

namespace zenni::ui {

using model::ControlClass;
using model::Event;
using model::Name;

FormWindow::FormWindow(model::WindowModel& model, const model::Router& router)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint |
                           // On Windows a frame that no one can take for a resizable one.
                           Qt::MSWindowsFixedSizeDialogHint)
    , model_(model)
    , router_(router) {
    presentAsFrame(staticMetaObject);
    const model::Control& form = model_[Name::Form1];
    setObjectName(QString::fromUtf8(form.designName));
    setAccessibleName(QString::fromUtf8(form.description));
    setWindowTitle(QString::fromStdString(form.Caption));
    setFont(fontFor(form.font, form.font));
    setPalette(designPalette(QGuiApplication::palette()));
    setBackground(this, colourFor(form.backColour, palette(), Qt::white));
    setFixedSize(rectFor(form.box).size());
    // Fingers play as the mouse does, but a touch the system cancels does nothing.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // A title held still follows the pointer from year to year, and the moves of
    // a drag whose release went elsewhere must come here too.
    setMouseTracking(true);

    widgets_ = std::make_unique<ControlWidgets>(
        *this, model_, router_, [this](Name control) { playStep(control, Event::Click); });
    for (const model::Control& c : model_.controls()) {
        if (c.cls == ControlClass::Timer) {
            makeTimer(c);
        } else {
            widgets_->show(c); // makes the widgets of the controls shown
        }
    }
    widgetFor(Name::Command1)->setFocus();
    // The news wait for a screen that a timer brings, if one is due.
    const auto settledNow = [this] { return settled(); };
    auto* announcer = new Announcer(*this, settledNow, spokenRepeatHint());
    news_ = std::make_unique<ScreenReaderNews>(*this, model_, *widgets_, *announcer);
    held_ = std::make_unique<HeldTitle>(
        model_, router_, *widgets_, *announcer,
        [this](Name year, Name title) { playStep(year, Event::DragDrop, title); });
    const auto raiseClick = [this](Name option) { playStep(option, Event::Click); };
    keyboard_ = std::make_unique<KeyboardPlay>(
        model_, router_, *held_, raiseClick,
        KeyboardPlay::WindowKeys{
            .dragging = [this] { return held_->isDragged(); },
            .cancelDrag = [this] { pointer_->cancel(); },
            .readScreenAgain = [this] { news_->readScreenAgain(); },
            .focusedButton = [this] { return qobject_cast<QPushButton*>(focusWidget()); }});
    pointer_ = std::make_unique<PointerPlay>(model_, *widgets_, *held_, raiseClick);
    showChanges(model_.takeChanges());
}

FormWindow::~FormWindow() = default;

QWidget* FormWindow::widgetFor(Name name) const {
    return widgets_->widgetFor(name);
}

void FormWindow::makeTimer(const model::Control& c) {
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(c.Interval);
    connect(timer, &QTimer::timeout, this, [this, name = c.name] { playStep(name, Event::Timer); });
    timers_[model::indexOf(c.name)] = timer;
    syncTimer(c); // a timer armed in the model ticks from the start
}

void FormWindow::syncTimer(const model::Control& c) {
    QTimer* timer = timers_[model::indexOf(c.name)];
    if (!c.Enabled) {
        timer->stop();
    } else if (!timer->isActive()) {
        timer->start();
    }
}

void FormWindow::playStep(Name target, Event event, std::optional<Name> source) {
    news_->stepBegins();
    router_.raise(model_, target, event, source);
    const std::vector<Name> changes = model_.takeChanges();
    const ScreenReaderNews::News news = news_->takeNews(changes, {target, event, source});
    QWidget* heir = focusHeir();
    // The news wait for the screen that follows, if one is due.
    news_->tell(news, heir == this && !settled() ? nullptr : heir);
    // The focus moves on before the control greys or hides, as the toolkit
    // would clear it and tell of the control it leaves (bridgeTellsOfAClearedFocus).
    if (heir && heir != QApplication::focusWidget()) {
        heir->setFocus(Qt::OtherFocusReason);
    }
    showChanges(changes);
    keepFocusInWindow();
}

QWidget* FormWindow::focusHeir() {
    // The focused control, greyed or hidden by the step, hands the focus to the
    // window, whose name a screen reader then says with the step's news at its
    // head: the verdict first, and no box named with another's verdict. Tab goes
    // on from there to the next control open.
    QWidget* focused = focusWidget();
    const auto takes = [this](const QWidget* widget) {
        const std::optional<Name> name = widgets_->nameOf(widget);
        return name && model_[*name].Visible && model_[*name].Enabled &&
               (widget->focusPolicy() & Qt::TabFocus);
    };
    if (!focused || focused == this || takes(focused)) {
        return nullptr;
    }
    bool anotherTakes = false;
    for (QWidget* next = focused->nextInFocusChain(); next && next != focused && !anotherTakes;
         next = next->nextInFocusChain()) {
        anotherTakes = takes(next);
    }
    // With none to take it after, a greyed control keeps it: the news then wait
    // for the screen that follows, which the window's own name would cut short;
    // unless the screen reader would hear of the focus as the control greys.
    const std::optional<Name> name = widgets_->nameOf(focused);
    return name && (anotherTakes || !model_[*name].Visible || bridgeTellsOfAClearedFocus())
               ? this
               : nullptr;
}

void FormWindow::showChanges(const std::vector<Name>& changes) {
    // The focused control last: greyed or hidden, it hands the focus on, and
    // so the focus skips the controls greyed with it.
    std::vector<Name> inTurn = changes;
    std::ranges::stable_partition(inTurn,
                                  [this](Name name) { return widgetFor(name) != focusWidget(); });
    for (const Name name : inTurn) {
        const model::Control& c = model_[name];
        if (c.cls == ControlClass::Timer) {
            syncTimer(c);
        } else {
            widgets_->show(c);
        }
    }
}

void FormWindow::keepFocusInWindow() {
    // Qt leaves the focus on a button hidden with nothing after it to take it;
    // give it to the window, so that the keys come to the quiz.
    if (QWidget* focused = focusWidget(); focused && focused != this && focused->isHidden()) {
        setFocus(Qt::OtherFocusReason);
    }
}

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return pointer_->touch(*static_cast<QTouchEvent*>(event)) || QWidget::event(event);
    default:
        return QWidget::event(event);
    }
}

// Presses on labels and pictures reach the window: they take no mouse input of
// their own, and a greyed control passes it on.
void FormWindow::mousePressEvent(QMouseEvent* event) {
    pointer_->mousePress(*event);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    pointer_->mouseDoubleClick(*event);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    pointer_->mouseMove(*event);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    pointer_->mouseRelease(*event);
}

void FormWindow::changeEvent(QEvent* event) {
    // A window that loses the keyboard to another one has lost the pointer too:
    // the release of a drag under way will not come.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && held_->isDragged()) {
        pointer_->cancel();
    }
    QWidget::changeEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // Closing ends the quiz at once: an armed timer must not tick on the way out.
    for (QTimer* timer : timers_) {
        if (timer) {
            timer->stop();
        }
    }
    QWidget::closeEvent(event);
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (!std::exchange(firstFrameDrawn_, true)) {
        QMetaObject::invokeMethod(this, &FormWindow::afterFirstFrame, Qt::QueuedConnection);
    }
}

void FormWindow::afterFirstFrame() {
    // The icon comes just after the first frame: decoding it at every size the
    // desktop may show takes longer than the rest of the frame, and the window
    // manager takes the icon whenever it comes. It goes to the window on the
    // desktop, which on Wayland is the frame around this one. The regular face,
    // which no caption of the start screen shows, is registered then too.
    registerLaterFace();
    window()->setWindowIcon(iconFor(model_[Name::Form1].picture));
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (!keyboard_->keyPress(*event)) {
        QWidget::keyPressEvent(event);
    }
}

} // namespace zenni::ui
