// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "FormWindow.h"

#include "Accessibility.h"
#include "Announcer.h"
#include "Appearance.h"
#include "HeldTitle.h"
#include "KeyboardPlay.h"
#include "LineWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>
#include <QTouchEvent>

#include <algorithm>

namespace zenni::ui {

using model::ControlClass;
using model::Event;
using model::Name;

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A check box that takes a click anywhere in its box, as the design's boxes do,
// not only on its mark and caption: a click that moves the focus to a box
// answers with it.
class WholeBoxCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

    // The box stands on the desktop's colour 14; its caption, ours, is black or
    // white to read on it. Worked out when the box first shows, not at start:
    // the sums of contrast are the only maths of the first screen otherwise.
    void colourOn(const QColor& background) {
        if (!coloured_) {
            coloured_ = true;
            const QColor caption = readableOn(background);
            setBackground(this, background);
            setForeground(this, caption, greyedOn(caption, background));
        }
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    bool coloured_ = false;
};

// "Верно" alone would not tell a screen reader's user which statement it answers.
void nameBox(QCheckBox& box) {
    box.setAccessibleName(spokenBox(box.text(), captionAbove(&box)));
}

} // namespace

FormWindow::FormWindow(model::WindowModel& model, const model::Router& router)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint |
                           // On Windows a frame that no one can take for a resizable one.
                           Qt::MSWindowsFixedSizeDialogHint)
    , model_(model)
    , router_(router) {
    presentAsFrame(staticMetaObject);
    const model::Control& form = model_[Name::Form1];
    setObjectName(text(form.designName));
    setAccessibleName(spokenName(Name::Form1));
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
    createWidgets();
    widgetFor(Name::Command1)->setFocus();
    auto isSettled = [this] { return settled(); };
    announcer_ = new Announcer(*this, std::move(isSettled), spokenRepeatHint());
    held_ = std::make_unique<HeldTitle>(
        model_, router_, *this, *announcer_,
        [this](Name year, Name title) { raiseEvent(year, Event::DragDrop, title); });
    keyboard_ = std::make_unique<KeyboardPlay>(
        model_, router_, *held_, [this](Name option) { raiseEvent(option, Event::Click); });
    showChanges(model_.takeChanges());
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget* lostFocus, QWidget*) { forgetNewsIn(lostFocus); });
    // The start screen is no news: the window's name and its button are said as it opens.
    model_.takeCaptionWrites();
}

FormWindow::~FormWindow() {
    // The focus leaves the widgets as they go, after this window has stopped
    // being one.
    disconnect(focusWatch_);
}

void FormWindow::createWidgets() {
    for (const model::Control& c : model_.controls()) {
        if (c.cls == ControlClass::Timer) {
            createTimer(c);
        }
        showControl(c); // makes the widgets of the controls shown
    }
}

bool FormWindow::getsWidget(const model::Control& c) const {
    // The number cells lie wholly below the window and get none.
    return model::isWidget(c.cls) &&
           (c.cls == ControlClass::Line || rectFor(c.box).intersects(rect()));
}

QWidget* FormWindow::widgetShowing(const model::Control& c) {
    QWidget*& widget = widgets_[model::indexOf(c.name)];
    if (widget || !c.Visible || !getsWidget(c)) {
        return widget;
    }
    // Made when its control first shows: the first frame needs only the start
    // screen's.
    widget = createWidget(c);
    widget->setObjectName(text(c.designName));
    if (const QString description = spokenName(c.name); !description.isEmpty()) {
        widget->setAccessibleName(description);
    }
    widget->hide(); // shown by showControl, which tells a screen reader of it
    stackInDesignOrder(c);
    if (c.cls == ControlClass::CheckBox) {
        orderFocus();
    }
    return widget;
}

void FormWindow::stackInDesignOrder(const model::Control& c) {
    // Standard controls lie above the labels, pictures and lines, and each kind
    // in the design's order: the new widget goes beneath the first made one
    // that lies above it.
    const auto isButton = [](const model::Control& other) {
        return other.cls == ControlClass::CheckBox || other.cls == ControlClass::CommandButton;
    };
    QWidget* widget = widgetFor(c.name);
    // The first widget made, of buttons or of the rest, from the design's `from`-th control on.
    const auto firstMade = [&](bool buttons, std::size_t from) -> QWidget* {
        const auto& controls = model_.controls();
        for (std::size_t i = from; i < controls.size(); ++i) {
            QWidget* other = widgetFor(controls[i].name);
            if (other && other != widget && isButton(controls[i]) == buttons) {
                return other;
            }
        }
        return nullptr;
    };
    const std::size_t after = model::indexOf(c.name) + 1;
    QWidget* next = firstMade(isButton(c), after);
    if (!next && !isButton(c)) {
        next = firstMade(true, 0);
    }
    if (next) {
        widget->stackUnder(next);
    }
}

QWidget* FormWindow::createWidget(const model::Control& c) {
    const QColor defaultText = palette().color(QPalette::Active, QPalette::WindowText);
    const model::Font& windowFont = model_[Name::Form1].font;
    switch (c.cls) {
    case ControlClass::Label: {
        auto* label = new QLabel(this);
        label->setGeometry(rectFor(c.box));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // Moves with no button held pass through to the window, which tracks them
        // (a label ignores them, but only if it tracks them too).
        label->setMouseTracking(true);
        label->setFont(fontFor(c.font, windowFont));
        setForeground(label, colourFor(c.foreColour, palette(), defaultText));
        return label;
    }
    case ControlClass::CheckBox: {
        auto* box = new WholeBoxCheckBox(this);
        box->setGeometry(rectFor(c.box));
        box->setFont(fontFor(c.font, windowFont));
        connect(box, &QCheckBox::clicked, this, [this, name = c.name](bool checked) {
            model_.setChecked(name, checked);
            raiseEvent(name, Event::Click);
        });
        return box;
    }
    case ControlClass::CommandButton: {
        auto* button = new QPushButton(this);
        button->setGeometry(rectFor(c.box));
        button->setFont(fontFor(c.font, windowFont));
        connect(button, &QPushButton::clicked, this,
                [this, name = c.name] { raiseEvent(name, Event::Click); });
        return button;
    }
    case ControlClass::Image: {
        auto* image = new QLabel(this);
        image->setGeometry(rectFor(c.box));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setMouseTracking(true);
        return image; // the picture is decoded when it is first shown
    }
    case ControlClass::Line:
        return new LineWidget(
            QLine(pixels(c.ends.X1), pixels(c.ends.Y1), pixels(c.ends.X2), pixels(c.ends.Y2)),
            this);
    case ControlClass::Form:
    case ControlClass::Timer:
        break;
    }
    return nullptr;
}

void FormWindow::createTimer(const model::Control& c) {
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(c.Interval);
    connect(timer, &QTimer::timeout, this,
            [this, name = c.name] { raiseEvent(name, Event::Timer); });
    timers_[model::indexOf(c.name)] = timer;
    syncTimer(c); // a timer armed in the model ticks from the start
}

void FormWindow::orderFocus() {
    // The start button first, then the check boxes made so far, in the order of
    // the design.
    QWidget* previous = widgetFor(Name::Command1);
    for (const model::Control& c : model_.controls()) {
        if (QWidget* box = widgetFor(c.name); box && c.cls == ControlClass::CheckBox) {
            setTabOrder(previous, box);
            previous = box;
        }
    }
}

void FormWindow::raiseEvent(Name target, Event event, std::optional<Name> source) {
    router_.raise(model_, target, event, source);
    if (namedWithNews_ == this) {
        forgetNewsIn(this); // the window holds the focus still, and its news are old
    }
    const std::vector<Name> changes = model_.takeChanges();
    QStringList news = newsOf(changes);
    QWidget* heir = focusHeir();
    if (heir == this && !settled()) {
        heir = nullptr; // the news wait for the screen that follows
    }
    if (heir && !news.isEmpty()) {
        // A screen reader names the control the focus moves to at once, cutting
        // short or putting off any notice: so that control's name begins with
        // the news, which it carries until it loses the focus.
        if (heir == this) {
            nameWindowWithNews(*this, announcer_->asMessage(news));
        } else {
            news << heir->accessibleName();
            heir->setAccessibleName(news.join(QLatin1Char(' ')));
        }
        heir->setFocus(Qt::OtherFocusReason);
        namedWithNews_ = heir;
    } else {
        announcer_->say(news);
    }
    // With what was said before a deferred screen, if none is due.
    announcer_->tellIfSettled();
    showChanges(changes);
    keepFocusInWindow();
}

QStringList FormWindow::newsOf(const std::vector<Name>& changes) {
    std::vector<Name> news;
    for (const Name name : changes) {
        const model::Control& c = model_[name];
        const QWidget* widget = widgetFor(name);
        if (c.cls == ControlClass::Label && c.Visible && getsWidget(c) &&
            (!widget || widget->isHidden())) {
            news.push_back(name);
        }
    }
    for (const Name name : model_.takeCaptionWrites()) {
        const model::Control& c = model_[name];
        if (c.cls == ControlClass::Label && c.Visible && getsWidget(c)) {
            news.push_back(name);
        }
    }
    std::ranges::sort(news);
    news.erase(std::ranges::unique(news).begin(), news.end());
    // The verdict first: it tells of the answer just given, and what the answer
    // brought to the screen comes after it.
    std::ranges::stable_partition(news, saidFirst);
    QStringList pieces;
    for (const Name name : news) {
        pieces << spokenNumbers(QString::fromStdString(model_[name].Caption));
    }
    return pieces;
}

QWidget* FormWindow::focusHeir() {
    // The focused control, greyed or hidden by the step, hands the focus on to
    // the next control in the tab order that the step leaves to take it.
    QWidget* focused = focusWidget();
    const auto takes = [this](const QWidget* widget) {
        const std::optional<Name> name = nameOf(widget);
        return name && model_[*name].Visible && model_[*name].Enabled &&
               (widget->focusPolicy() & Qt::TabFocus);
    };
    if (!focused || focused == this || takes(focused)) {
        return nullptr;
    }
    for (QWidget* next = focused->nextInFocusChain(); next && next != focused;
         next = next->nextInFocusChain()) {
        if (takes(next)) {
            return next;
        }
    }
    // A greyed control keeps the focus; a hidden one leaves it to the window.
    const std::optional<Name> name = nameOf(focused);
    return name && !model_[*name].Visible ? this : nullptr;
}

QStringList FormWindow::screenNews() const {
    QStringList answered;
    for (const model::Control& c : model_.controls()) {
        if (c.cls == ControlClass::CheckBox && c.Visible && !c.Enabled) {
            answered << captionAbove(widgetFor(c.name));
        }
    }
    QStringList pieces;
    for (const model::Control& c : model_.controls()) {
        const QString caption = QString::fromStdString(c.Caption).trimmed();
        if (!c.Visible || caption.isEmpty() || !readAgain(c.name)) {
            continue;
        }
        if (c.cls == ControlClass::Label && answered.contains(caption)) {
            pieces << spokenAnswered(caption);
        } else if ((c.cls == ControlClass::Label && c.Enabled) ||
                   c.cls == ControlClass::CommandButton) {
            pieces << spokenNumbers(caption);
        }
    }
    return pieces;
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
            showControl(c);
        }
    }
}

void FormWindow::forgetNewsIn(QWidget* lostFocus) {
    if (lostFocus && lostFocus == namedWithNews_) {
        if (auto* box = qobject_cast<QCheckBox*>(lostFocus)) {
            nameBox(*box);
        } else {
            nameWindowWithNews(*this, {});
        }
        namedWithNews_ = nullptr;
    }
}

void FormWindow::keepFocusInWindow() {
    // Qt leaves the focus on a button hidden with nothing after it to take it;
    // give it to the window, so that the keys come to the quiz.
    if (QWidget* focused = focusWidget(); focused && focused != this && focused->isHidden()) {
        setFocus(Qt::OtherFocusReason);
    }
}

void FormWindow::syncTimer(const model::Control& c) {
    QTimer* timer = timers_[model::indexOf(c.name)];
    if (!c.Enabled) {
        timer->stop();
    } else if (!timer->isActive()) {
        timer->start();
    }
}

void FormWindow::showControl(const model::Control& c) {
    QWidget* widget = widgetShowing(c);
    if (!widget) {
        return;
    }
    switch (c.cls) {
    case ControlClass::Label:
        static_cast<QLabel*>(widget)->setText(QString::fromStdString(c.Caption));
        break;
    case ControlClass::Image:
        if (auto* image = static_cast<QLabel*>(widget); c.Visible && image->pixmap().isNull()) {
            image->setPixmap(pictureFor(c.picture, devicePixelRatioF()));
        }
        break;
    case ControlClass::CommandButton:
        static_cast<QPushButton*>(widget)->setText(QString::fromStdString(c.Caption));
        break;
    case ControlClass::CheckBox:
        if (c.Visible) {
            static_cast<WholeBoxCheckBox*>(widget)->colourOn(
                colourFor(c.backColour, palette(), Qt::white));
        }
        static_cast<QCheckBox*>(widget)->setText(QString::fromStdString(c.Caption));
        static_cast<QCheckBox*>(widget)->setChecked(c.Checked);
        break;
    case ControlClass::Line:
    case ControlClass::Form:
    case ControlClass::Timer:
        break;
    }
    widget->setEnabled(c.Enabled);
    const bool appears = c.Visible && widget->isHidden();
    widget->setVisible(c.Visible);
    if (appears) {
        announceShown(*widget);
    }
    if (c.cls == ControlClass::CheckBox && c.Visible) {
        nameBox(*static_cast<QCheckBox*>(widget));
    }
}

std::optional<Name> FormWindow::nameOf(const QWidget* widget) const {
    for (std::size_t i = 0; widget && i < widgets_.size(); ++i) {
        if (widgets_[i] == widget) {
            return static_cast<Name>(i);
        }
    }
    return std::nullopt;
}

std::optional<Name> FormWindow::controlAt(const QPoint& point) const {
    // Qt's own hit-testing: the topmost visible child under the point, greyed or not.
    // Lines and the drag feedback are transparent to the pointer.
    return nameOf(childAt(point));
}

bool FormWindow::isGreyedLabel(Name name) const {
    const model::Control& c = model_[name];
    return c.cls == ControlClass::Label && c.Visible && !c.Enabled;
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    // Presses on labels and pictures reach the window: they take no mouse input of
    // their own, and a greyed control passes it on.
    if (event->button() == Qt::LeftButton) {
        pointerDown(event->position().toPoint(), true);
    }
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click clicks nothing: the first has already
    // answered, and the next question's option now stands under the pointer. It
    // may take a title up again, though, as any press on one does.
    if (event->button() == Qt::LeftButton) {
        pointerDown(event->position().toPoint(), false);
    }
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    pointerMoved(event->position().toPoint(), event->buttons() & Qt::LeftButton);
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pointerUp(event->position().toPoint());
    }
}

void FormWindow::pointerDown(const QPoint& point, bool mayClick) {
    if (held_->isDragged()) {
        pointerCancelled(); // a drag whose release never came
    }
    const std::optional<Name> hit = controlAt(point);
    press_ = Press{hit, point, mayClick};
    if (hit && held_->canTakeUp(*hit)) {
        // A press on a title takes it up at once, to drag it; a press that does
        // not move becomes a click on it when it ends.
        press_->titleWasHeld = held_->title() == hit;
        held_->takeUpToDrag(*hit, point);
        setCursor(Qt::ClosedHandCursor);
    } else if (held_->title() && !(hit && (held_->wouldTake(*hit) || isGreyedLabel(*hit)))) {
        // A title held still is put down by a click off the board's labels. A year
        // that would take it takes it when the click ends there; a greyed year or
        // title takes no click at all, and the title stays held.
        held_->putDown();
    }
}

void FormWindow::pointerMoved(const QPoint& point, bool held) {
    if (held_->isDragged()) {
        if (!held) {
            pointerCancelled(); // the button went up where the window did not see it
            return;
        }
        if (press_ && (point - press_->at).manhattanLength() >= QApplication::startDragDistance()) {
            press_->moved = true;
        }
        held_->dragTo(point, controlAt(point));
    } else if (held_->title() && !held) {
        if (const std::optional<Name> hit = controlAt(point)) {
            held_->mark(*hit); // the year under the pointer, if it would take the title
        }
    }
}

void FormWindow::pointerUp(const QPoint& point) {
    const std::optional<Press> press = std::exchange(press_, std::nullopt);
    const std::optional<Name> hit = controlAt(point);
    if (held_->isDragged()) {
        unsetCursor();
        const Name title = *held_->title();
        if (press && !press->moved && hit == title) {
            // A click on a title holds it still; a click on the title held still
            // puts it down (but not the second of a double click, which holds it).
            if (press->titleWasHeld && press->mayClick) {
                held_->putDown();
            } else {
                held_->holdStill(title);
            }
        } else if (!(hit && held_->dropOn(*hit))) {
            held_->putDown(); // released where no year takes it: nothing dropped
        }
        return;
    }
    if (!press || !hit || press->control != hit) {
        return; // a click is a press and a release on the same control
    }
    if (held_->title()) {
        held_->dropOn(*hit); // a click on a year that would take the title held still
    } else if (press->mayClick && model_[*hit].cls == ControlClass::Label) {
        raiseEvent(*hit, Event::Click);
    }
}

void FormWindow::pointerCancelled() {
    press_.reset();
    unsetCursor();
    held_->putDown();
}

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        // A finger on the screen; a touchpad's fingers move the pointer instead,
        // and come as the mouse.
        if (static_cast<QTouchEvent*>(event)->device()->type() !=
            QInputDevice::DeviceType::TouchScreen) {
            return QWidget::event(event);
        }
        takeTouch(static_cast<QTouchEvent*>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void FormWindow::takeTouch(QTouchEvent* event) {
    // Touches are taken here, not left to become mouse events: a touch that the
    // system cancels (a gesture, a palm) would then end as a release, and drop or
    // answer; and a second tap beside the first would not make a double click.
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        finger_.reset();
        lastTap_.reset(); // no tap: the next one is a first tap
        if (QAbstractButton* button = std::exchange(touchedButton_, nullptr)) {
            button->setDown(false); // not clicked
        }
        pointerCancelled();
        return;
    }
    if (event->type() == QEvent::TouchBegin) {
        finger_.reset(); // a new touch: no finger of an earlier one is down
    }
    for (const QEventPoint& finger : event->points()) {
        if (finger_ && finger.id() != *finger_) {
            continue;
        }
        const QPoint point = finger.position().toPoint();
        switch (finger.state()) {
        case QEventPoint::State::Pressed: {
            finger_ = finger.id();
            const QStyleHints* hints = QGuiApplication::styleHints();
            const bool secondTap =
                lastTap_ &&
                event->timestamp() - lastTap_->time <= quint64(hints->mouseDoubleClickInterval()) &&
                (point - lastTap_->at).manhattanLength() <= hints->touchDoubleTapDistance();
            lastTap_ = secondTap ? std::nullopt : std::optional(Tap{event->timestamp(), point});
            if (auto* button = qobject_cast<QAbstractButton*>(childAt(point));
                button && button->isEnabled()) {
                // The button and the boxes are pressed and clicked as the mouse does.
                touchedButton_ = button;
                button->setDown(true);
                if (button->focusPolicy() & Qt::ClickFocus) {
                    button->setFocus(Qt::MouseFocusReason);
                }
            } else {
                pointerDown(point, !secondTap);
            }
            break;
        }
        case QEventPoint::State::Updated:
        case QEventPoint::State::Stationary:
            if (touchedButton_) {
                touchedButton_->setDown(
                    touchedButton_->rect().contains(touchedButton_->mapFrom(this, point)));
            } else {
                pointerMoved(point, true);
            }
            break;
        case QEventPoint::State::Released:
            finger_.reset();
            if (QAbstractButton* button = std::exchange(touchedButton_, nullptr)) {
                button->setDown(false);
                if (button->rect().contains(button->mapFrom(this, point))) {
                    button->click();
                }
            } else {
                pointerUp(point);
            }
            break;
        default:
            break;
        }
    }
}

void FormWindow::changeEvent(QEvent* event) {
    // A window that loses the keyboard to another one has lost the pointer too:
    // the release of a drag under way will not come.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && held_->isDragged()) {
        pointerCancelled();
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
    // The icon comes just after the first frame: decoding it at every size the
    // desktop may show takes longer than the rest of the frame, and the window
    // manager takes the icon whenever it comes. So does the regular face, which
    // no caption of the start screen shows.
    if (!std::exchange(iconGiven_, true)) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                registerLaterFace();
                setWindowIcon(iconFor(model_[Name::Form1].picture));
            },
            Qt::QueuedConnection);
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (held_->isDragged()) {
        // A title is being dragged: Escape ends the drag, as in every desktop's
        // drag and drop, and nothing else plays.
        if (key == Qt::Key_Escape) {
            pointerCancelled();
        }
        return;
    }
    if (key == kRepeatKey && !event->isAutoRepeat()) {
        announcer_->say(screenNews());
        announcer_->tellIfSettled();
        return;
    }
    // The focused button takes Enter and Return as well as Space. A push button
    // does so by itself only in a dialog.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget());
        button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return;
    }
    if (!keyboard_->keyPress(*event)) {
        QWidget::keyPressEvent(event);
    }
}

} // namespace zenni::ui
