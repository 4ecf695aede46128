// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

namespace zenni::ui {

class Announcer;

// What follows the pointer while a title is dragged: the title's caption in an
// outlined box, above every control and deaf to the pointer.
class DragFeedback : public QWidget {
    Q_OBJECT

public:
    // Tells `announcer` of each pick-up and put-down.
    DragFeedback(QWidget* parent, Announcer& announcer);

    // Shows `caption` in `font`, the box's top-left at `topLeft`.
    void pickUp(const QString& caption, const QFont& font, const QPoint& topLeft);
    void follow(const QPoint& topLeft) { move(topLeft); }
    void putDown();
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Announcer& announcer_;
    QString caption_;
};

} // namespace zenni::ui
