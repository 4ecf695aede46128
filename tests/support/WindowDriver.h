// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "RunPlan.h"
#include "model/WindowModel.h"
#include "ui/FormWindow.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

class QPointingDevice;
class QWindow;

namespace zenni::testing {

// The real quiz window, shown, and a player's hand on it: presses, moves and
// releases of the mouse go to the window at design coordinates and pass through
// Qt's own hit-testing, as a player's do.
class WindowDriver {
public:
    explicit WindowDriver(std::string decimalSeparator = ",");
    ~WindowDriver();

    ui::FormWindow& form() { return *form_; }
    const model::WindowModel& model() const { return model_; }
    QWindow* handle() const;

    // A point of the window, given in twips as the design gives it.
    static QPoint at(model::Twips x, model::Twips y);
    // The middle of a control's box in the design.
    static QPoint centreOf(model::Name control);

    void click(const QPoint& point);
    void press(const QPoint& point);
    void moveTo(const QPoint& point);
    void release(const QPoint& point);
    // A press within the double-click time of the last release, as a quick
    // player's second grab is (QTest spaces its presses out so that none is).
    void pressSoonAfter(const QPoint& point);
    void drag(const QPoint& from, const QPoint& to);
    void drag(model::Name title, model::Name onto) { drag(centreOf(title), centreOf(onto)); }
    // Plays a planned step as a player would: a click in the middle of the
    // control, or a drag from the middle of a title to the middle of a year.
    void play(const Step& step);
    void play(const std::vector<Step>& steps, std::size_t count = SIZE_MAX);
    // A finger on a touch screen: down, moved, up, a tap, a drag, and the touch
    // cancelled by the system (a gesture, a palm), as the platform reports each.
    void touchDown(const QPoint& point);
    void touchMove(const QPoint& point);
    void touchUp(const QPoint& point);
    // A tap; a tap near the last one first waits out the double-tap time, as two
    // taps of a player's that are not meant as one double tap do.
    void tap(const QPoint& point);
    void fingerDrag(const QPoint& from, const QPoint& to);
    void touchCancel();
    // The touch screen those fingers are on, one for the whole run.
    static QPointingDevice* touchScreen();

    // A key as a keyboard types it: a letter or digit with Qt's key code for it
    // (for a Cyrillic letter, the code of its capital, as a Russian layout gives).
    void type(QChar character);
    void pressKey(Qt::Key key, const QString& text = {});

    // The notices a screen reader was told since the last call, as it reads
    // them; waits up to `wait` ms for the first (the window tells its news once
    // it has settled).
    QStringList takeNotices(int wait = 1000);

    // Lets go of a button a failed test may have left held.
    void releaseHeldButton();

    // What the window shows of a control.
    bool isShown(model::Name control) const;
    bool isGreyed(model::Name control) const;
    QString textOf(model::Name control) const;

private:
    model::WindowModel model_;
    std::unique_ptr<ui::FormWindow> form_;
    bool buttonHeld_ = false;
    bool fingerDown_ = false;
    std::optional<QPoint> lastTap_;
    QElapsedTimer sinceLastTap_;
    QPoint lastPoint_;
    QPointer<QObject> lastNotice_;
};

} // namespace zenni::testing
