// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

namespace zenni::ui {

// What follows the pointer while a title is dragged: the title's caption in an
// outlined box, above every control and deaf to the pointer.
class DragFeedback : public QWidget {
    Q_OBJECT

public:
    explicit DragFeedback(QWidget* parent);

    // Shows `caption` in `font`, the box's top-left at `topLeft`, above the rest.
    void show(const QString& caption, const QFont& font, const QPoint& topLeft);
    void moveTo(const QPoint& topLeft) { move(topLeft); }
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace zenni::ui
