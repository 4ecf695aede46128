// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ControlWidgets.h"

#include "AccessibleObjects.h"
#include "Appearance.h"
#include "LineWidget.h"
#include "SpokenWords.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace zenni::ui {

using model::ControlClass;
using model::Name;

namespace {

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

bool isButton(const model::Control& c) {
    return c.cls == ControlClass::CheckBox || c.cls == ControlClass::CommandButton;
}

// The property of a label's widget that says a click on it plays.
constexpr const char* kPressable = "pressable";

} // namespace

ControlWidgets::ControlWidgets(QWidget& window, const model::WindowModel& model,
                               const model::Router& router, Clicked clicked)
    : window_(window)
    , model_(model)
    , router_(router)
    , clicked_(std::move(clicked)) {}

std::optional<Name> ControlWidgets::nameOf(const QWidget* widget) const {
    for (std::size_t i = 0; widget && i < widgets_.size(); ++i) {
        if (widgets_[i] == widget) {
            return static_cast<Name>(i);
        }
    }
    return std::nullopt;
}

std::optional<Name> ControlWidgets::controlAt(const QPoint& point) const {
    // Qt's own hit-testing: the topmost visible child under the point, greyed or not.
    // Lines and the drag feedback are transparent to the pointer.
    return nameOf(window_.childAt(point));
}

bool ControlWidgets::liesInWindow(const model::Control& c) const {
    return model::isWidget(c.cls) &&
           (c.cls == ControlClass::Line || rectFor(c.box).intersects(window_.rect()));
}

void ControlWidgets::show(const model::Control& c) {
    QWidget*& widget = widgets_[model::indexOf(c.name)];
    if (!widget) {
        if (!c.Visible || !liesInWindow(c)) {
            return;
        }
        widget = makeWidget(c);
        widget->setObjectName(QString::fromUtf8(c.designName));
        if (!c.description.empty()) {
            widget->setAccessibleName(QString::fromUtf8(c.description));
        }
        widget->hide(); // shown below, which tells a screen reader of it
        stackInDesignOrder(c);
        if (c.cls == ControlClass::CheckBox) {
            orderFocus();
        }
    }
    switch (c.cls) {
    case ControlClass::Label:
        static_cast<QLabel*>(widget)->setText(QString::fromStdString(c.Caption));
        // Only the board greys labels: a title or a year that a line has joined.
        widget->setAccessibleName(
            c.Enabled ? QString() : spokenMatched(QString::fromStdString(c.Caption).trimmed()));
        widget->setProperty(kPressable,
                            c.Enabled && (router_.handles(c.name, model::Event::Click) ||
                                          router_.handles(c.name, model::Event::DragDrop) ||
                                          c.DragMode == model::Drag::Automatic));
        break;
    case ControlClass::Image:
        if (auto* image = static_cast<QLabel*>(widget); c.Visible && image->pixmap().isNull()) {
            image->setPixmap(pictureFor(c.picture, window_.devicePixelRatioF()));
        }
        break;
    case ControlClass::CommandButton:
        static_cast<QPushButton*>(widget)->setText(QString::fromStdString(c.Caption));
        break;
    case ControlClass::CheckBox:
        if (c.Visible) {
            static_cast<WholeBoxCheckBox*>(widget)->colourOn(
                colourFor(c.backColour, window_.palette(), Qt::white));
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

void ControlWidgets::stackInDesignOrder(const model::Control& c) {
    // Standard controls lie above the labels, pictures and lines, and each kind
    // in the design's order: the new widget goes beneath the first made one
    // that lies above it.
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

QWidget* ControlWidgets::makeWidget(const model::Control& c) {
    const QPalette& palette = window_.palette();
    const QColor defaultText = palette.color(QPalette::Active, QPalette::WindowText);
    const model::Font& windowFont = model_[Name::Form1].font;
    switch (c.cls) {
    case ControlClass::Label: {
        auto* label = new QLabel(&window_);
        label->setGeometry(rectFor(c.box));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // Moves with no button held pass through to the window, which tracks them
        // (a label ignores them, but only if it tracks them too).
        label->setMouseTracking(true);
        label->setFont(fontFor(c.font, windowFont));
        setForeground(label, colourFor(c.foreColour, palette, defaultText));
        return label;
    }
    case ControlClass::CheckBox: {
        auto* box = new WholeBoxCheckBox(&window_);
        box->setGeometry(rectFor(c.box));
        box->setFont(fontFor(c.font, windowFont));
        QObject::connect(box, &QCheckBox::clicked, &window_,
                         [this, name = c.name] { clicked_(name); });
        return box;
    }
    case ControlClass::CommandButton: {
        auto* button = new QPushButton(&window_);
        button->setGeometry(rectFor(c.box));
        button->setFont(fontFor(c.font, windowFont));
        QObject::connect(button, &QPushButton::clicked, &window_,
                         [this, name = c.name] { clicked_(name); });
        return button;
    }
    case ControlClass::Image: {
        auto* image = new QLabel(&window_);
        image->setGeometry(rectFor(c.box));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setMouseTracking(true);
        return image; // the picture is decoded when it is first shown
    }
    case ControlClass::Line:
        return new LineWidget(
            QLine(pixels(c.ends.X1), pixels(c.ends.Y1), pixels(c.ends.X2), pixels(c.ends.Y2)),
            &window_);
    case ControlClass::Form:
    case ControlClass::Timer:
        break;
    }
    return nullptr;
}

void ControlWidgets::orderFocus() {
    QWidget* previous = widgetFor(Name::Command1);
    for (const model::Control& c : model_.controls()) {
        if (QWidget* box = widgetFor(c.name); box && c.cls == ControlClass::CheckBox) {
            QWidget::setTabOrder(previous, box);
            previous = box;
        }
    }
}

bool isPressable(const QWidget& label) {
    return label.property(kPressable).toBool();
}

void nameBox(QCheckBox& box) {
    box.setAccessibleName(spokenBox(box.text(), captionAbove(&box)));
}

QString captionAbove(const QWidget* widget) {
    const QRect box = widget->geometry();
    const QLabel* nearest = nullptr;
    int nearestGap = std::numeric_limits<int>::max();
    for (const QLabel* label :
         widget->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect other = label->geometry();
        const int gap = box.top() - other.bottom();
        if (!label->isHidden() && !label->text().isEmpty() && gap > 0 &&
            other.left() <= box.left() && box.left() <= other.right() && gap < nearestGap) {
            nearest = label;
            nearestGap = gap;
        }
    }
    return nearest ? nearest->text().trimmed() : QString();
}

} // namespace zenni::ui
