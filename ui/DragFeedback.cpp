// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "DragFeedback.h"

#include <QPainter>

namespace zenni::ui {

namespace {
// Draws one line of caption in a tinted, dashed box that takes its size and font from show() and
// its colours from the palette.
constexpr int kPadding = 3;
}

DragFeedback::DragFeedback(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void DragFeedback::show(const QString& caption, const QFont& font, const QPoint& topLeft) {
    caption_ = caption;
    setFont(font);
    // Measured after setFont(), whose font fontMetrics() uses: a text of 80 by 16 makes a box of
    // 86 by 22.
    const QSize text = fontMetrics().size(Qt::TextSingleLine, caption);
    resize(text + QSize(2 * kPadding, 2 * kPadding));
    move(topLeft);
    raise();
    QWidget::show();
}

void DragFeedback::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlpha(40);
    painter.fillRect(rect(), fill);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
    // A one-pixel outline reaches a pixel past the rectangle, so without the -1 its right and
    // bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(kPadding, kPadding, -kPadding, -kPadding),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

} // namespace zenni::ui
