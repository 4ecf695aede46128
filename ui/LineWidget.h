// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLine>
#include <QWidget>

namespace zenni::ui {

// A straight 1 px solid line between two points of the window. It never takes
// the pointer: clicks and drops go to whatever lies beneath it.
class LineWidget : public QWidget {
    Q_OBJECT

public:
    LineWidget(const QLine& line, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_; // in this widget's coordinates
};

} // namespace zenni::ui
