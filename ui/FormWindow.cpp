// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "FormWindow.h"

#include "Accessibility.h"
#include "Appearance.h"
#include "DragFeedback.h"
#include "KeyboardMark.h"
#include "LineWidget.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace zenni::ui {

using model::ControlClass;
using model::Event;
using model::Name;

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Controls placed wholly outside the window are never drawn.
bool isDrawn(const model::Control& c, const QRect& client) {
    switch (c.cls) {
    case ControlClass::Form:
    case ControlClass::Timer:
        return false;
    case ControlClass::Line:
        return true;
    default:
        return rectFor(c.box).intersects(client);
    }
}

// Colours for the active and inactive window; the disabled group keeps the
// style's greyed text.
void setForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour); // Button for check boxes
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Screen readers look for a frame at the top of an application: a plain widget
// would be announced as a filler.
QAccessibleInterface* accessibleForm(const QString& className, QObject* object) {
    if (className == QLatin1String(FormWindow::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

FormWindow::FormWindow(model::WindowModel& window, const model::Router& router)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
    , window_(window)
    , router_(router) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleForm);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    const model::Control& form = window_[Name::Form1];
    setObjectName(text(form.designName));
    setAccessibleName(spokenName(Name::Form1));
    setWindowTitle(QString::fromStdString(form.Caption));
    setWindowIcon(iconFor(form.picture));
    setFont(fontFor(form.font));
    setBackground(this, colourFor(form.backColour, palette(), Qt::white));
    setFixedSize(rectFor(form.box).size());
    createWidgets();
    setTabOrder();
    dragFeedback_ = new DragFeedback(this);
    keyboardMark_ = new KeyboardMark(this);
    showChanges();
}

FormWindow::~FormWindow() = default;

void FormWindow::createWidgets() {
    const QRect client = rect();
    for (const model::Control& c : window_.controls()) {
        if (c.cls == ControlClass::Timer) {
            auto* timer = new QTimer(this);
            timer->setTimerType(Qt::PreciseTimer);
            timer->setInterval(c.Interval);
            connect(timer, &QTimer::timeout, this,
                    [this, name = c.name] { raiseEvent(name, Event::Timer); });
            timers_[model::indexOf(c.name)] = timer;
            showControl(c); // a timer armed in the model ticks from the start
        }
        if (!isDrawn(c, client)) {
            continue;
        }
        QWidget* widget = createWidget(c);
        widget->setObjectName(text(c.designName));
        if (const QString description = spokenName(c.name); !description.isEmpty()) {
            widget->setAccessibleName(description);
        }
        widgets_[model::indexOf(c.name)] = widget;
        showControl(c);
    }
    // Standard controls lie above the labels, pictures and lines.
    for (QWidget* widget : widgets_) {
        if (qobject_cast<QAbstractButton*>(widget)) {
            widget->raise();
        }
    }
}

QWidget* FormWindow::createWidget(const model::Control& c) {
    const QColor defaultText = palette().color(QPalette::Active, QPalette::WindowText);
    switch (c.cls) {
    case ControlClass::Label: {
        auto* label = new QLabel(this);
        label->setGeometry(rectFor(c.box));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFont(fontFor(c.font));
        setForeground(label, colourFor(c.foreColour, palette(), defaultText));
        return label;
    }
    case ControlClass::CheckBox: {
        auto* box = new QCheckBox(this);
        box->setGeometry(rectFor(c.box));
        box->setFont(fontFor(c.font));
        setBackground(box, colourFor(c.backColour, palette(), Qt::white));
        connect(box, &QCheckBox::clicked, this, [this, name = c.name](bool checked) {
            window_.setChecked(name, checked);
            raiseEvent(name, Event::Click);
        });
        return box;
    }
    case ControlClass::CommandButton: {
        auto* button = new QPushButton(this);
        button->setGeometry(rectFor(c.box));
        button->setFont(fontFor(c.font));
        connect(button, &QPushButton::clicked, this,
                [this, name = c.name] { raiseEvent(name, Event::Click); });
        return button;
    }
    case ControlClass::Image: {
        auto* image = new QLabel(this);
        image->setGeometry(rectFor(c.box));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

void FormWindow::setTabOrder() {
    // The start button first, then the boxes in the order of their names.
    QWidget* previous = widgetFor(Name::Command1);
    previous->setFocus();
    for (const Name box :
         {Name::Check1, Name::Check2, Name::Check3, Name::Check4, Name::Check5, Name::Check6}) {
        QWidget::setTabOrder(previous, widgetFor(box));
        previous = widgetFor(box);
    }
}

void FormWindow::raiseEvent(Name target, Event event, std::optional<Name> source) {
    router_.raise(window_, target, event, source);
    showChanges();
}

void FormWindow::showChanges() {
    for (const Name name : window_.takeChanges()) {
        showControl(window_[name]);
    }
    // Qt leaves the focus on a button hidden with nothing after it to take it;
    // give it to the window, so that the keys come to the quiz.
    if (QWidget* focused = focusWidget(); focused && focused != this && focused->isHidden()) {
        setFocus(Qt::OtherFocusReason);
    }
}

void FormWindow::showControl(const model::Control& c) {
    if (QTimer* timer = timers_[model::indexOf(c.name)]) {
        if (!c.Enabled) {
            timer->stop();
        } else if (!timer->isActive()) {
            timer->start();
        }
        return;
    }
    QWidget* widget = widgetFor(c.name);
    if (!widget) {
        return;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && c.cls == ControlClass::Label) {
        label->setText(QString::fromStdString(c.Caption));
    } else if (c.cls == ControlClass::Image && c.Visible && label->pixmap().isNull()) {
        label->setPixmap(pictureFor(c.picture, devicePixelRatioF()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(QString::fromStdString(c.Caption));
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            box->setChecked(c.Checked);
        }
    }
    widget->setEnabled(c.Enabled);
    widget->setVisible(c.Visible);
    if (auto* box = qobject_cast<QCheckBox*>(widget); box && c.Visible) {
        // "Верно" alone would not tell a screen reader's user which statement it answers.
        box->setAccessibleName(box->text() + ": " + captionAbove(box));
    }
}

std::optional<Name> FormWindow::controlAt(const QPoint& point) const {
    // Qt's own hit-testing: the topmost visible child under the point, greyed or not.
    // Lines and the drag feedback are transparent to the pointer.
    QWidget* hit = childAt(point);
    for (std::size_t i = 0; hit && i < widgets_.size(); ++i) {
        if (widgets_[i] == hit) {
            return static_cast<Name>(i);
        }
    }
    return std::nullopt;
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    // Presses on labels and pictures reach the window: they take no mouse input of
    // their own, and a greyed control passes it on.
    if (event->button() != Qt::LeftButton || dragged_) {
        return;
    }
    putDownHeld(); // the mouse takes over from the keyboard
    const QPoint point = event->position().toPoint();
    pressed_ = controlAt(point);
    if (pressed_ && window_.canDrag(*pressed_)) {
        startDrag(*pressed_, point);
    }
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragged_) {
        dragFeedback_->follow(event->position().toPoint() - dragHold_);
    }
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint point = event->position().toPoint();
    if (dragged_) {
        endDrag(point);
        return;
    }
    const std::optional<Name> pressed = std::exchange(pressed_, std::nullopt);
    if (pressed && controlAt(point) == pressed && window_[*pressed].cls == ControlClass::Label) {
        raiseEvent(*pressed, Event::Click);
    }
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent*) {
    // The second press of a double click is no second click: the first has already
    // answered, and the next question's option now stands under the pointer.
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

void FormWindow::startDrag(Name title, const QPoint& point) {
    // A drag of our own rather than QDrag: no nested event loop, so no timer can
    // tick in its middle, and it works alike on every platform plugin.
    dragged_ = title;
    pressed_.reset();
    const QWidget* label = widgetFor(title);
    dragHold_ = point - label->pos();
    dragFeedback_->pickUp(QString::fromStdString(window_[title].Caption), label->font(),
                          label->pos());
    // The press holds the pointer (an implicit grab, on every platform), so the
    // moves and the release come to this window wherever the pointer goes.
    setCursor(Qt::ClosedHandCursor);
}

void FormWindow::endDrag(const QPoint& point) {
    unsetCursor();
    dragFeedback_->putDown();
    const Name source = *std::exchange(dragged_, std::nullopt);
    if (const std::optional<Name> target = controlAt(point)) {
        raiseEvent(*target, Event::DragDrop, source);
    }
}

} // namespace zenni::ui

namespace zenni::ui {

// Keys, for the window as a whole (no label takes the focus):
//  - an option's letter (а, б, в) or its row (1, 2, 3) clicks it;
//  - a title's digit (1 to 5) picks it up; then a year's letter (а to д), or
//    Up/Down to move the mark and Enter or Space, drops it there; Escape puts it down.
// Everything goes through the routing, exactly as the mouse does.
void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (dragged_) {
        return; // a mouse drag is under way
    }
    const QString typed = event->text().toLower();
    const int key = event->key();
    const bool isDigit = key >= Qt::Key_1 && key <= Qt::Key_9; // any layout, and the keypad
    const QString digit = isDigit ? QString::number(key - Qt::Key_0) : QString();

    if (held_) {
        if (key == Qt::Key_Escape) {
            putDownHeld();
        } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
            moveMark(key == Qt::Key_Up ? -1 : 1);
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (marked_) {
                dropHeld(*marked_);
            }
        } else if (const auto title = isDigit ? labelMarked(digit) : std::nullopt) {
            if (window_.canDrag(*title)) {
                pickUp(*title);
            }
        } else if (const auto year = labelMarked(typed);
                   year && router_.handles(*year, Event::DragDrop)) {
            dropHeld(*year);
        }
        return;
    }

    if (isDigit) {
        if (const auto title = labelMarked(digit)) {
            if (window_.canDrag(*title)) {
                pickUp(*title);
            }
            return;
        }
        const std::vector<Name> rows = shownLabelsAnswering(Event::Click);
        const auto row = std::size_t(key - Qt::Key_1);
        if (row < rows.size()) {
            raiseEvent(rows[row], Event::Click);
        }
        return;
    }
    if (const auto option = labelMarked(typed); option && router_.handles(*option, Event::Click)) {
        raiseEvent(*option, Event::Click);
        return;
    }
    QWidget::keyPressEvent(event);
}

std::optional<Name> FormWindow::labelMarked(const QString& marker) const {
    if (marker.isEmpty()) {
        return std::nullopt;
    }
    const std::string prefix = (marker + ')').toStdString();
    for (const model::Control& c : window_.controls()) {
        if (c.cls == ControlClass::Label && c.Visible && c.Caption.starts_with(prefix)) {
            return c.name;
        }
    }
    return std::nullopt;
}

std::vector<Name> FormWindow::shownLabelsAnswering(Event event) const {
    std::vector<Name> labels;
    for (const model::Control& c : window_.controls()) {
        if (c.cls == ControlClass::Label && window_.answers(c.name) &&
            router_.handles(c.name, event)) {
            labels.push_back(c.name);
        }
    }
    std::ranges::sort(labels, {}, [this](Name n) { return window_[n].box.top; });
    return labels;
}

void FormWindow::pickUp(Name title) {
    held_ = title;
    const QWidget* label = widgetFor(title);
    dragFeedback_->pickUp(QString::fromStdString(window_[title].Caption), label->font(),
                          label->pos() + QPoint(12, 12));
    marked_.reset();
    moveMark(1);
}

void FormWindow::moveMark(int step) {
    const std::vector<Name> years = shownLabelsAnswering(Event::DragDrop);
    if (years.empty()) {
        return;
    }
    const auto at = marked_ ? std::ranges::find(years, *marked_) : years.end();
    std::ptrdiff_t index = 0;
    if (at != years.end()) {
        const auto count = std::ptrdiff_t(years.size());
        index = ((at - years.begin()) + step + count) % count;
    } else if (step < 0) {
        index = std::ptrdiff_t(years.size()) - 1;
    }
    marked_ = years[std::size_t(index)];
    const QWidget* year = widgetFor(*marked_);
    keyboardMark_->markAt(year->geometry(), QString::fromStdString(window_[*marked_].Caption));
    dragFeedback_->follow(year->geometry().topRight() + QPoint(12, 0));
}

void FormWindow::dropHeld(Name year) {
    if (!window_.answers(year)) {
        return; // a greyed year takes no key
    }
    const Name title = *held_;
    held_.reset();
    marked_.reset();
    keyboardMark_->hide();
    dragFeedback_->hide();
    raiseEvent(year, Event::DragDrop, title);
}

void FormWindow::putDownHeld() {
    if (held_) {
        held_.reset();
        marked_.reset();
        keyboardMark_->hide();
        dragFeedback_->putDown();
    }
}

} // namespace zenni::ui
