// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "LineWidget.h"

#include <QPainter>

namespace zenni::ui {

LineWidget::LineWidget(const QLine& line, QWidget* parent)
    : QWidget(parent) {
    // A pixel of room on every side for the pen, which is one logical pixel wide
    // (two device pixels on a 2x screen) and centred on the line.
    const QRect bounds = QRect(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1);
    setGeometry(bounds);
    line_ = line.translated(-bounds.topLeft());
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::SolidLine));
    painter.drawLine(line_);
}

} // namespace zenni::ui
