// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "FormWindow.h"

#include "Accessibility.h"
#include "Announcer.h"
#include "Appearance.h"
#include "DragFeedback.h"
#include "DropMark.h"
#include "KeyboardPlay.h"
#include "LineWidget.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace zenni::ui {

using model::ControlClass;
using model::Event;
using model::Name;

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The number cells lie wholly below the window and get no widget.
bool getsWidget(const model::Control& c, const QRect& client) {
    if (!model::isWidget(c.cls)) {
        return false;
    }
    return c.cls == ControlClass::Line || rectFor(c.box).intersects(client);
}

// A check box that takes a click anywhere in its box, as the design's boxes do,
// not only on its mark and caption: a click that moves the focus to a box
// answers with it.
class WholeBoxCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace

FormWindow::FormWindow(model::WindowModel& window, const model::Router& router)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
    , window_(window)
    , router_(router) {
    presentAsFrame(staticMetaObject);
    const model::Control& form = window_[Name::Form1];
    setObjectName(text(form.designName));
    setAccessibleName(spokenName(Name::Form1));
    setWindowTitle(QString::fromStdString(form.Caption));
    setFont(fontFor(form.font, form.font));
    setPalette(designPalette(QGuiApplication::palette()));
    setBackground(this, colourFor(form.backColour, palette(), Qt::white));
    setFixedSize(rectFor(form.box).size());
    createWidgets();
    orderFocus();
    announcer_ = new Announcer(*this, [this] { return window_.dueTimers().empty(); });
    dragFeedback_ = new DragFeedback(this, *announcer_);
    dropMark_ = new DropMark(this, *announcer_);
    keyboard_ = std::make_unique<KeyboardPlay>(
        window_, router_,
        [this](Name target, Event event, std::optional<Name> source) {
            raiseEvent(target, event, source);
        },
        [this](Name name) { return widgetFor(name); }, *dragFeedback_, *dropMark_);
    showChanges();
}

FormWindow::~FormWindow() = default;

void FormWindow::createWidgets() {
    const QRect client = rect();
    for (const model::Control& c : window_.controls()) {
        if (c.cls == ControlClass::Timer) {
            createTimer(c);
        }
        if (!getsWidget(c, client)) {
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
    const model::Font& windowFont = window_[Name::Form1].font;
    switch (c.cls) {
    case ControlClass::Label: {
        auto* label = new QLabel(this);
        label->setGeometry(rectFor(c.box));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFont(fontFor(c.font, windowFont));
        setForeground(label, colourFor(c.foreColour, palette(), defaultText));
        return label;
    }
    case ControlClass::CheckBox: {
        auto* box = new WholeBoxCheckBox(this);
        box->setGeometry(rectFor(c.box));
        box->setFont(fontFor(c.font, windowFont));
        // The box stands on the desktop's colour 14; its caption, ours, is black
        // or white to read on it.
        const QColor background = colourFor(c.backColour, palette(), Qt::white);
        const QColor caption = readableOn(background);
        setBackground(box, background);
        setForeground(box, caption, greyedOn(caption, background));
        connect(box, &QCheckBox::clicked, this, [this, name = c.name](bool checked) {
            window_.setChecked(name, checked);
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
    // The start button first, then the check boxes in the order of the design.
    QWidget* previous = widgetFor(Name::Command1);
    previous->setFocus();
    for (const model::Control& c : window_.controls()) {
        if (c.cls == ControlClass::CheckBox) {
            setTabOrder(previous, widgetFor(c.name));
            previous = widgetFor(c.name);
        }
    }
}

void FormWindow::raiseEvent(Name target, Event event, std::optional<Name> source) {
    const QWidget* focusedBefore = focusWidget();
    router_.raise(window_, target, event, source);
    tellNews(showChanges());
    // A control the step greyed or hid hands the focus on: the screen reader
    // names the control that takes it, but the news that follow at once cut that
    // short, so they end with it.
    if (const QWidget* focused = focusWidget();
        focused && focused != focusedBefore && focused != this && focused->isEnabled()) {
        announcer_->say(focused->accessibleName());
    }
}

std::vector<Name> FormWindow::showChanges() {
    std::vector<Name> news;
    for (const Name name : window_.takeChanges()) {
        const model::Control& c = window_[name];
        if (c.cls == ControlClass::Timer) {
            syncTimer(c);
            continue;
        }
        const QWidget* widget = widgetFor(name);
        const bool appears = widget && widget->isHidden() && c.Visible;
        showControl(c);
        if (appears && c.cls == ControlClass::Label) {
            news.push_back(name);
        }
    }
    for (const Name name : window_.takeCaptionWrites()) {
        const model::Control& c = window_[name];
        if (c.cls == ControlClass::Label && c.Visible && widgetFor(name)) {
            news.push_back(name);
        }
    }
    std::ranges::sort(news);
    news.erase(std::ranges::unique(news).begin(), news.end());
    // Qt leaves the focus on a button hidden with nothing after it to take it;
    // give it to the window, so that the keys come to the quiz.
    if (QWidget* focused = focusWidget(); focused && focused != this && focused->isHidden()) {
        setFocus(Qt::OtherFocusReason);
    }
    return news;
}

void FormWindow::tellNews(const std::vector<Name>& labels) {
    // The verdict first: it tells of the answer just given, and what the answer
    // brought to the screen comes after it.
    std::vector<Name> order = labels;
    std::ranges::stable_partition(order, saidFirst);
    for (const Name name : order) {
        announcer_->say(QString::fromStdString(window_[name].Caption));
    }
    announcer_->tellWhenSettled(); // what was said before a deferred screen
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
    QWidget* widget = widgetFor(c.name);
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
        static_cast<QCheckBox*>(widget)->setText(QString::fromStdString(c.Caption));
        static_cast<QCheckBox*>(widget)->setChecked(c.Checked);
        break;
    case ControlClass::Line:
    case ControlClass::Form:
    case ControlClass::Timer:
        break;
    }
    widget->setEnabled(c.Enabled);
    widget->setVisible(c.Visible);
    if (c.cls == ControlClass::CheckBox && c.Visible) {
        // "Верно" alone would not tell a screen reader's user which statement it answers.
        auto* box = static_cast<QCheckBox*>(widget);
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
    if (event->button() == Qt::LeftButton) {
        takePress(event->position().toPoint(), true);
    }
}

void FormWindow::takePress(const QPoint& point, bool mayClick) {
    cancelDrag();         // a drag whose release never came
    keyboard_->putDown(); // the mouse takes over from the keyboard
    const std::optional<Name> hit = controlAt(point);
    pressed_ = mayClick ? hit : std::nullopt;
    if (hit && window_.canDrag(*hit)) {
        startDrag(*hit, point);
    }
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!dragged_) {
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        cancelDrag(); // the button went up where the window did not see it
        return;
    }
    const QPoint point = event->position().toPoint();
    std::optional<Name> target = controlAt(point);
    if (target && !(window_.answers(*target) && router_.handles(*target, Event::DragDrop))) {
        target.reset(); // not a year that would take the title
    }
    if (!target) {
        dropMark_->hide();
        dragFeedback_->follow(point - dragHold_);
    } else if (target != dropTarget_) {
        // Over a year that would take the title: the year is marked (and named to
        // a screen reader once), and the title waits beside it, off its text.
        const QRect year = widgetFor(*target)->geometry();
        dropMark_->markAt(year, QString::fromStdString(window_[*target].Caption));
        dragFeedback_->follow(year.topRight() + QPoint(12, 0));
    }
    dropTarget_ = target;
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

void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click clicks nothing: the first has already
    // answered, and the next question's option now stands under the pointer. It
    // may take a title up again, though, as any press on one does.
    if (event->button() == Qt::LeftButton) {
        takePress(event->position().toPoint(), false);
    }
}

void FormWindow::changeEvent(QEvent* event) {
    // A window that loses the keyboard to another one has lost the pointer too:
    // the release of a drag under way will not come.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        cancelDrag();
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
    // Moves with no button held then reach the window too: they tell of a release
    // that went elsewhere.
    setMouseTracking(true);
}

void FormWindow::endDrag(const QPoint& point) {
    const Name source = *dragged_;
    cancelDrag();
    if (const std::optional<Name> target = controlAt(point)) {
        raiseEvent(*target, Event::DragDrop, source);
    }
}

void FormWindow::cancelDrag() {
    if (dragged_) {
        dragged_.reset();
        dropTarget_.reset();
        setMouseTracking(false);
        unsetCursor();
        dropMark_->hide();
        dragFeedback_->putDown();
    }
}

void FormWindow::paintEvent(QPaintEvent*) {
    // The icon comes just after the first frame: decoding it at every size the
    // desktop may show takes longer than the rest of the frame, and the window
    // manager takes the icon whenever it comes.
    if (!std::exchange(iconGiven_, true)) {
        QMetaObject::invokeMethod(
            this, [this] { setWindowIcon(iconFor(window_[Name::Form1].picture)); },
            Qt::QueuedConnection);
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (dragged_) {
        // A mouse drag is under way: Escape ends it, as in every desktop's drag
        // and drop, and nothing else plays.
        if (key == Qt::Key_Escape) {
            cancelDrag();
        }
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
