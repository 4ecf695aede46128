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
// down; after a drop's verdict, the pair that the line drawn joins (the year
// and its own title, whichever was dropped); the titles still open after a
// put-down or a drop.
QString spokenPickUp(const QString& title);
QString spokenYearMarked(const QString& year, const QString& heldTitle = {});
QString spokenPutDown(const QString& title);
QString spokenJoined(const QString& title, const QString& year);
QString spokenStillOpen(const QStringList& titles);
// A greyed title or year: matched, and out of play.
QString spokenMatched(const QString& caption);

// How the first notice tells of the key that reads the screen again (F5,
// KeyboardPlay).
QString spokenRepeatHint();
// A statement once one of its boxes has answered it: in the screen read again,
// and after the answer's verdict, with the box's own caption as the answer.
QString spokenAnswered(const QString& statement);
QString spokenAnswer(const QString& boxCaption);

// A statement's box: "Верно" alone would not tell which statement it answers.
QString spokenBox(const QString& caption, const QString& statement);
// `shown` as a voice is to say it: a number with a decimal fraction as its
// whole part, "и", and its tenths in words ("3,6" is "3 и шесть десятых"),
// since a screen reader that speaks punctuation says the comma, or the speech
// server splits the number there, and voices then read two numbers. As short
// as a voice still reads it right, for a braille display shows the same words.
QString spokenNumbers(const QString& shown);
// The result line as its news tell it: the grade, then the score, so that both
// stand on the first cells of a braille display, right after the verdict
// ("Ваш результат 3,6 баллов - Нормально" is "Нормально", "3 и шесть десятых
// баллов").
// A line that is not the result's comes back as it is, numbers in words.
QStringList spokenResult(const QString& line);

} // namespace zenni::ui
