// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zenni::ui {

// The words a screen reader says that the design does not hold: of the board,
// the boxes, F5, and the numbers.

// What a screen reader is told of the title held on the board: taken up, the
// year marked for it (with the title, unless its pick-up is told with it), put
// down; a drop's verdict, then the title and the year it went to, and the
// year's own title when the line drawn joins the year to that one instead; the
// titles still open after a put-down or a drop.
QString spokenPickUp(const QString& title);
QString spokenYearMarked(const QString& year, const QString& heldTitle = {});
QString spokenPutDown(const QString& title);
QString spokenDrop(const QString& title, const QString& year);
QString spokenJoined(const QString& year, const QString& title);
QString spokenStillOpen(const QStringList& titles);
// A greyed title or year: matched, and out of play.
QString spokenMatched(const QString& caption);

// How the first notice tells of the key that reads the screen again (F5,
// KeyboardPlay).
QString spokenRepeatHint();
// A statement in the screen read again, once one of its boxes has answered it.
QString spokenAnswered(const QString& statement);

// A statement's box: "Верно" alone would not tell which statement it answers.
QString spokenBox(const QString& caption, const QString& statement);
// `shown` as a voice is to say it: a number with a decimal fraction in words
// ("3,6" is "три целых шесть десятых"), since speech servers split it at its
// separator and voices then read two numbers.
QString spokenNumbers(const QString& shown);

} // namespace zenni::ui
