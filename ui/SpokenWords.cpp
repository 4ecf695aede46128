// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "SpokenWords.h"

#include "model/Design.h"

#include <QRegularExpression>

#include <array>

namespace zenni::ui {

// Puts fixed Russian words around the captions it is given and keeps no state but constants, so
// the calls may come in any order. `spokenNumbers` rewrites decimals found by a pattern, and
// `spokenResult` cuts the result line apart at the design's own words, then passes the score, or a
// line it does not recognise, through `spokenNumbers`.
QString spokenPickUp(const QString& title) {
    return QStringLiteral("Взято: ") + title;
}

QString spokenYearMarked(const QString& year, const QString& heldTitle) {
    // With no held title the whole tail goes, so that no ", для " is left hanging.
    return QStringLiteral("Год: ") + year +
           (heldTitle.isEmpty() ? QString() : QStringLiteral(", для ") + heldTitle);
}

QString spokenPutDown(const QString& title) {
    return QStringLiteral("Положено: ") + title;
}

QString spokenJoined(const QString& title, const QString& year) {
    return title + QStringLiteral(" – ") + year;
}

QString spokenStillOpen(const QStringList& titles) {
    return QStringLiteral("Осталось: ") + titles.join(QStringLiteral(", "));
}

QString spokenMatched(const QString& caption) {
    return caption + QStringLiteral(", соотнесено");
}

QString spokenRepeatHint() {
    return QStringLiteral("Клавиша F5 читает экран ещё раз");
}

QString spokenAnswered(const QString& statement) {
    return QStringLiteral("Отвечено: ") + statement;
}

QString spokenAnswer(const QString& boxCaption) {
    return QStringLiteral("Ваш ответ: ") + boxCaption;
}

QString spokenBox(const QString& caption, const QString& statement) {
    return caption + QStringLiteral(": ") + statement;
}

// The pattern wants one digit on each side of the mark and no digit, point or comma around them:
// "3,6" is rewritten, while "12,5", "3,65" and "1.2.2020" stay as shown.
QString spokenNumbers(const QString& shown) {
    // The score cells count in tenths, below ten.
    static const QRegularExpression decimal(
        QStringLiteral("(?<![\\d.,])(\\d)[.,](\\d)(?![\\d.,])"));
    // The tenths in words, as their gender asks ("две десятых"), which a voice
    // would not give a digit.
    static const std::array<const char*, 10> tenths{
        "ноль десятых", "одна десятая",  "две десятых",  "три десятых",    "четыре десятых",
        "пять десятых", "шесть десятых", "семь десятых", "восемь десятых", "девять десятых"};
    QString spoken;
    qsizetype done = 0;
    // `done` is the end of the last number replaced; the text between numbers is copied unchanged.
    // The second group is a single digit, so it cannot index past the ten words.
    for (const QRegularExpressionMatch& number : decimal.globalMatch(shown)) {
        spoken += shown.mid(done, number.capturedStart() - done);
        spoken += number.captured(1) + QStringLiteral(" и ") +
                  QString::fromUtf8(tenths[number.captured(2).toInt()]);
        done = number.capturedEnd();
    }
    return spoken + shown.mid(done);
}

QStringList spokenResult(const QString& line) {
    const QString before = QString::fromUtf8(model::kWords.resultBefore);
    const QString after = QString::fromUtf8(model::kWords.resultAfter);
    // The search starts past the opening words, so a match inside them cannot give the score a
    // negative length.
    const qsizetype scoreEnds = line.indexOf(after, before.size());
    if (!line.startsWith(before) || scoreEnds < 0) {
        return {spokenNumbers(line)};
    }
    const QString score = line.mid(before.size(), scoreEnds - before.size());
    // The grade follows the score and its word as " - " and the grade's name.
    QString grade = line.mid(scoreEnds + after.size()).trimmed();
    if (grade.startsWith(QLatin1Char('-'))) {
        grade = grade.mid(1).trimmed();
    }
    QStringList told;
    // A line that ends with the score gives one piece, not an empty grade before it.
    if (!grade.isEmpty()) {
        told << grade;
    }
    return told << spokenNumbers(score) + after;
}

} // namespace zenni::ui
