// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

namespace zenni::ui {

// What a screen reader is told as the quiz goes: the news of each step of the
// play (a question with its options, a verdict, a title picked up, a year marked,
// the result line), said as one notice once the window has settled, that is when
// no deferred screen is due; a step whose next screen follows a moment later is
// told together with it. A screen reader speaks what it is told in turn, each to
// its end, until the next key. A step that hands the focus on tells its news in
// the name of the control that takes it instead (see ScreenReaderNews).
//
// Screen readers say nothing of a label that changes or appears away from the
// focus. So each notice is an object of its own. Where the bridge gives news the
// focus (AT-SPI, bridgeGivesNewsTheFocus), the notice takes the focus, out of
// the toolkit's sight: the window and the control that hold the keys keep them,
// and the notice holds the focus until a control takes it. Elsewhere the notice
// is announced and kept as a record.
class Announcer : public QObject {
    Q_OBJECT

public:
    // `settled` tells whether the window shows the end of a step (no deferred
    // screen due); `firstEnding` ends the first notice.
    Announcer(QWidget& window, std::function<bool()> settled, QString firstEnding);

    // Adds to the news of this step, to be told once control is back in the event
    // loop if nothing tells them before.
    void say(const QString& text);
    void say(const QStringList& pieces);
    // Adds details to the news, to be told after everything else they hold, a
    // deferred screen's news too.
    void sayLast(const QStringList& pieces);
    // Tells the news now if the window has settled; otherwise they wait for the
    // step that settles it.
    void tellIfSettled();
    // `pieces` as one message, as a notice tells them: a sentence a line, and the
    // first message of all ends as the first notice would. For news told by
    // another way (the window's name, see ScreenReaderNews).
    QString asMessage(QStringList pieces);

    // The notices told in `window` and still kept, oldest first: its accessible
    // children after its widgets.
    static QObjectList noticesIn(const QWidget& window);

private:
    void tellWhenSettled();
    bool hasNews() const { return !news_.isEmpty() || !details_.isEmpty(); }
    void noticesLetGoOfTheFocus();

    QWidget& window_;
    std::function<bool()> settled_;
    QStringList news_;
    QStringList details_;
    QString firstEnding_;
    bool scheduled_ = false;
};

} // namespace zenni::ui
