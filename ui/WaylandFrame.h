// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

#include <memory>

class QAbstractButton;
class QLabel;

namespace zenni::ui {

class FormWindow;

// The window's frame where the toolkit would draw one itself: on Wayland, whose
// compositors often leave the frame to the program. Qt's own frame there has
// minimize and maximize buttons whatever the window asks for; this one has the
// title, the icon and a close button alone, as the design's frame has. Dragging
// the title bar moves the window. The form lies below the bar at its own size.
class WaylandFrame : public QWidget {
    Q_OBJECT

public:
    // Takes the form in, as a child that it owns.
    explicit WaylandFrame(std::unique_ptr<FormWindow> form);

    QWidget* titleBar() const { return titleBar_; }
    QAbstractButton* closeButton() const { return closeButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The icon, which the form gives just after its first frame, shows in the bar too.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    FormWindow& form_;
    QWidget* titleBar_;
    QAbstractButton* closeButton_;
    QLabel* iconLabel_ = nullptr;
};

} // namespace zenni::ui
