// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

namespace zenni::ui {

// The frame that marks the year a held title would be dropped on, whether the
// mouse drags it or the keyboard holds it. Deaf to the pointer; its accessible
// name says which year it marks.
class DropMark : public QWidget {
    Q_OBJECT

public:
    explicit DropMark(QWidget* parent);

    void markAt(const QRect& box, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zenni::ui
