// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace zenni::ui {

// A notice: the news of one step, told once. Where it takes the focus, a screen
// reader names it as it would a control, and keeps its line on a braille
// display until the next news; it is a filler, whose role goes unsaid.
// Elsewhere it is a record no one meets, and an announcement tells it.
class Notice : public QObject {
public:
    // A notice told in `window`, kept by `keeper`.
    Notice(QString text, QWidget& window, QObject* keeper)
        : QObject(keeper)
        , text_(std::move(text))
        , window_(window) {}
    const QString& text() const { return text_; }
    QWidget& window() const { return window_; }
    bool holdsTheFocus() const { return holdsTheFocus_; }
    void setHoldsTheFocus(bool holds) { holdsTheFocus_ = holds; }

private:
    QString text_;
    QWidget& window_;
    bool holdsTheFocus_ = false;
};

} // namespace zenni::ui
