// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "WindowDriver.h"

#include "model/Design.h"
#include "model/StartUp.h"
#include "quiz/Routes.h"
#include "ui/Announcer.h"
#include "ui/Appearance.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QStyleHints>
#include <QTest>
#include <QTouchEvent>
#include <QWindow>

namespace zenni::testing {

using model::Name;

// Shows a real form over its own model and turns a test's actions into Qt test events on the
// native window, so Qt itself finds the widget under the point. Drags, taps and planned steps are
// built from the basic press, move and release methods, which note what is still held down so that
// the destructor can let go. The constructor returns only once the window is exposed and aborts
// the run otherwise. Results are read back from the form's widgets and from the notices it
// announces.
WindowDriver::WindowDriver(std::string decimalSeparator)
    : model_(model::startUp(std::move(decimalSeparator), quiz::router())) {
    // As the program does: the window registers the regular face itself.
    static const bool fontsRegistered = [] {
        // Runs once per process, however many drivers are made, and before the first form is
        // built.
        ui::registerStartFace();
        return true;
    }();
    Q_UNUSED(fontsRegistered);
    form_ = std::make_unique<ui::FormWindow>(model_, quiz::router());
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) {
        qFatal("the quiz window was never exposed");
    }
}

WindowDriver::~WindowDriver() {
    // The form is still alive in this body, since members are destroyed after it, so the release
    // and the cancel have a window to go to.
    releaseHeldButton();
    if (fingerDown_) {
        touchCancel();
    }
}

QWindow* WindowDriver::handle() const {
    return form_->windowHandle();
}

QPoint WindowDriver::at(model::Twips x, model::Twips y) {
    return {ui::pixels(x), ui::pixels(y)};
}

QPoint WindowDriver::centreOf(Name control) {
    // The middle is found in twips and converted once: left 1200 and width 600 give 1500, then
    // pixels.
    const model::Box& box = model::designOf(control).box;
    return at(box.left + box.width / 2, box.top + box.height / 2);
}

void WindowDriver::type(QChar character) {
    // Qt's codes for Latin letters are those of their capitals, so 'a' is sent as Key_A while the
    // text stays 'a'.
    pressKey(Qt::Key(character.toUpper().unicode()), QString(character));
}

void WindowDriver::pressKey(Qt::Key key, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, handle(), key, text, Qt::NoModifier);
}

void WindowDriver::click(const QPoint& point) {
    QTest::mouseClick(handle(), Qt::LeftButton, Qt::NoModifier, point);
}

void WindowDriver::press(const QPoint& point) {
    QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, point);
    buttonHeld_ = true;
    lastPoint_ = point;
}

void WindowDriver::pressSoonAfter(const QPoint& point) {
    // QTest moves its mouse clock on by the double-click interval after a release. Taking back all
    // but 10 ms puts this press just behind that release, so it needs one before it.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 10;
    press(point);
}

void WindowDriver::moveTo(const QPoint& point) {
    QTest::mouseMove(handle(), point);
    lastPoint_ = point;
}

void WindowDriver::release(const QPoint& point) {
    QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, point);
    buttonHeld_ = false;
}

QPointingDevice* WindowDriver::touchScreen() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

void WindowDriver::touchDown(const QPoint& point) {
    // The temporary sequence sends its event when it is destroyed at the end of the statement.
    // Finger 0 is used throughout, so move and release continue this press.
    QTest::touchEvent(handle(), touchScreen()).press(0, point);
    fingerDown_ = true;
}

void WindowDriver::touchMove(const QPoint& point) {
    QTest::touchEvent(handle(), touchScreen()).move(0, point);
}

void WindowDriver::touchUp(const QPoint& point) {
    QTest::touchEvent(handle(), touchScreen()).release(0, point);
    fingerDown_ = false;
}

void WindowDriver::tap(const QPoint& point) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    if (lastTap_ && (point - *lastTap_).manhattanLength() <= hints->touchDoubleTapDistance()) {
        // Waits only for what is left of the interval: with 400 ms and 150 ms gone, 400 + 20 - 150
        // = 270 ms. Once it has passed, max() makes the wait 0.
        QTest::qWait(
            std::max(0, hints->mouseDoubleClickInterval() + 20 - int(sinceLastTap_.elapsed())));
    }
    touchDown(point);
    touchUp(point);
    lastTap_ = point;
    sinceLastTap_.start();
}

void WindowDriver::fingerDrag(const QPoint& from, const QPoint& to) {
    touchDown(from);
    touchMove((from + to) / 2);
    touchMove(to);
    touchUp(to);
}

void WindowDriver::touchCancel() {
    // What the platform hands the toolkit when the system takes a touch back.
    QTouchEvent cancel(QEvent::TouchCancel, touchScreen());
    // sendEvent delivers at once and takes no ownership, so the event can live on the stack.
    QCoreApplication::sendEvent(handle(), &cancel);
    fingerDown_ = false;
}

void WindowDriver::drag(const QPoint& from, const QPoint& to) {
    press(from);
    moveTo((from + to) / 2);
    moveTo(to);
    release(to);
}

void WindowDriver::play(const Step& step) {
    if (step.onto) {
        drag(step.control, *step.onto);
    } else {
        click(centreOf(step.control));
    }
}

void WindowDriver::play(const std::vector<Step>& steps, std::size_t count) {
    // The default count of SIZE_MAX is cut to the list's size, so it plays all steps.
    for (std::size_t i = 0; i < std::min(count, steps.size()); ++i) {
        play(steps[i]);
    }
}

void WindowDriver::releaseHeldButton() {
    if (buttonHeld_) {
        release(lastPoint_);
    }
}

bool WindowDriver::isShown(Name control) const {
    const QWidget* widget = form_->widgetFor(control);
    // A control without a widget counts as not shown, and in isGreyed() as not greyed.
    return widget && widget->isVisible();
}

bool WindowDriver::isGreyed(Name control) const {
    const QWidget* widget = form_->widgetFor(control);
    return widget && !widget->isEnabled();
}

QStringList WindowDriver::takeNotices(int wait) {
    const auto fresh = [this] {
        QObjectList notices = ui::Announcer::noticesIn(*form_);
        // Drops everything up to the last notice read: of A, B, C with B read last, C remains. If
        // that notice has been deleted, the QPointer is null, nothing matches and the whole list
        // counts as fresh.
        if (const qsizetype seen = notices.indexOf(lastNotice_.data()); seen >= 0) {
            notices.remove(0, seen + 1);
        }
        return notices;
    };
    (void)QTest::qWaitFor([&] { return !fresh().isEmpty(); }, wait);
    // A second notice for the same step comes with a screen that a timer
    // brings: once none is due, and the window has told it (a slow or busy
    // machine may take far longer than the timer's interval).
    (void)QTest::qWaitFor([&] { return model_.dueTimers().empty(); }, 10000);
    QTest::qWait(30);
    QStringList texts;
    // fresh() is evaluated once for the loop, so moving lastNotice_ inside it does not change the
    // list being walked.
    for (QObject* notice : fresh()) {
        // What a screen reader reads of a notice that takes the focus: its name.
        const QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(notice);
        // A failed check puts a message in place of the text, so a test comparing the list shows
        // what went wrong.
        if (!spoken || !spoken->state().focusable) {
            texts << QStringLiteral("(cannot take the focus)");
            continue;
        }
        // A screen reader walks the tree both ways: the parent finds the notice.
        const QAccessibleInterface* parent = spoken->parent();
        const int index = parent ? parent->indexOfChild(spoken) : -1;
        if (index < 0 || parent->child(index) != spoken) {
            texts << QStringLiteral("(not among its parent's children)");
            continue;
        }
        texts << spoken->text(QAccessible::Name);
        lastNotice_ = notice;
    }
    return texts;
}

QString WindowDriver::textOf(Name control) const {
    const QWidget* widget = form_->widgetFor(control);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    // Covers push buttons and check boxes alike. Other widgets, or none, give an empty string.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    return {};
}

} // namespace zenni::testing
