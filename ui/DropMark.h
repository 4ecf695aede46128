// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

namespace zenni::ui {

// The frame that marks the year a held title would be dropped on, whether the
// pointer drags it or it is held still. Deaf to the pointer.
class DropMark : public QWidget {
    Q_OBJECT

public:
    explicit DropMark(QWidget* parent);

    // Frames `box` (a year's), above the rest.
    void markAt(const QRect& box);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zenni::ui
