// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "SpokenWords.h"

#include <QRegularExpression>

#include <array>

namespace zenni::ui {

QString spokenPickUp(const QString& title) {
    return QStringLiteral("Взято: ") + title;
}

// An empty `heldTitle`, the default, drops the ", для …" clause, so the year is said alone.
QString spokenYearMarked(const QString& year, const QString& heldTitle) {
    return QStringLiteral("Год: ") + year +
           (heldTitle.isEmpty() ? QString() : QStringLiteral(", для ") + heldTitle);
}

QString spokenPutDown(const QString& title) {
    return QStringLiteral("Положено: ") + title;
}

QString spokenDrop(const QString& title, const QString& year) {
    return title + QStringLiteral(" – ") + year;
}

QString spokenJoined(const QString& year, const QString& title) {
    return QStringLiteral("Линия соединила ") + year + QStringLiteral(" и ") + title;
}

// The titles keep the order of the list. An empty list would leave the bare "Осталось: ", so
// `dropNews` checks for that before it calls.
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

QString spokenBox(const QString& caption, const QString& statement) {
    return caption + QStringLiteral(": ") + statement;
}

// Copies the text between matches unchanged and puts words in place of each match. The lookarounds
// keep out longer numbers and dotted chains: "12,5", "3,65" and "1.2.3" stay as digits, and so
// does "3,6." with its full stop.
QString spokenNumbers(const QString& shown) {
    // The score cells count in tenths, below ten.
    static const QRegularExpression decimal(
        QStringLiteral("(?<![\\d.,])(\\d)[.,](\\d)(?![\\d.,])"));
    // Indexed by the digit itself, so the order must stay 0 to 9. `\d` matches ASCII digits alone
    // here, which keeps the index in range.
    static const std::array<const char*, 10> wholes{
        "ноль целых", "одна целая",  "две целых",  "три целых",    "четыре целых",
        "пять целых", "шесть целых", "семь целых", "восемь целых", "девять целых"};
    static const std::array<const char*, 10> tenths{
        "ноль десятых", "одна десятая",  "две десятых",  "три десятых",    "четыре десятых",
        "пять десятых", "шесть десятых", "семь десятых", "восемь десятых", "девять десятых"};
    QString spoken;
    // Where the text not yet copied begins: the end of the last number replaced.
    qsizetype done = 0;
    for (const QRegularExpressionMatch& number : decimal.globalMatch(shown)) {
        spoken += shown.mid(done, number.capturedStart() - done);
        spoken += QString::fromUtf8(wholes[number.captured(1).toInt()]) + QLatin1Char(' ') +
                  QString::fromUtf8(tenths[number.captured(2).toInt()]);
        done = number.capturedEnd();
    }
    // The tail after the last number, or the whole text when nothing matched, as `done` is then
    // still 0.
    return spoken + shown.mid(done);
}

} // namespace zenni::ui
