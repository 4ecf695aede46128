// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "DropMark.h"

#include <QPainter>

namespace zenni::ui {

// Draws a two-pixel frame around a given box, hidden until markAt() places it.
DropMark::DropMark(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void DropMark::markAt(const QRect& box) {
    setGeometry(box.adjusted(-3, -1, 3, 1));
    raise();
    show();
}

void DropMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // The two-pixel pen straddles its line, so one pixel inwards keeps its full width inside the
    // widget.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace zenni::ui
