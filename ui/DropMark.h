// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

namespace zenni::ui {

class Announcer;

// The frame that marks the year a held title would be dropped on, whether the
// mouse drags it or the keyboard holds it. Deaf to the pointer; its accessible
// name says which year it marks.
class DropMark : public QWidget {
    Q_OBJECT

public:
    // Tells `announcer` of the year marked.
    DropMark(QWidget* parent, Announcer& announcer);

    void markAt(const QRect& box, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Announcer& announcer_;
};

} // namespace zenni::ui
