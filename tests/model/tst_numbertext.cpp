// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/NumberText.h"
#include "model/WindowModel.h"

#include <QtTest>

#include <array>
#include <charconv>
#include <random>
#include <set>
#include <string>
#include <vector>

using zenni::model::formatCellNumber;
using zenni::model::Name;
using zenni::model::parseCellNumber;
using zenni::model::readDecimal;
using zenni::model::WindowModel;

// Checks how number cells turn values into text and back. The first slots try the formatting and
// reading functions alone, with std::from_chars as the yardstick for readDecimal; the later ones
// add quiz-sized steps to a cell of a WindowModel and compare both its caption and its value.
// QtTest runs a slot once for each row of the table its _data partner fills. The slots share no
// state: those that need a window build a fresh one, so they can run in any order.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void readsBack_data();
    void readsBack();
    void readsDecimalsAsFromCharsDoes();
    void quizStepsStayExact_data();
    void quizStepsStayExact();
    void everyReachableScoreIsOneOfTwentySeven();
    void anySeparatorGivesTheRightScore_data();
    void anySeparatorGivesTheRightScore();
};

void NumberTextTest::formats_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << ","
                          << "0";
    QTest::newRow("whole number has no separator") << 1.0 << ","
                                                   << "1";
    QTest::newRow("below one starts with 0") << 0.2 << ","
                                             << "0,2";
    QTest::newRow("point separator") << 4.8 << "."
                                     << "4.8";
    QTest::newRow("comma separator") << 4.8 << ","
                                     << "4,8";
    // In doubles this sum is 1.2000000000000002; cut to 15 significant digits it becomes 1.2.
    QTest::newRow("sum error rounded away") << 0.4 + 0.4 + 0.4 << ","
                                            << "1,2";
    // Five additions of 0.2 need not land exactly on 4. After rounding no fraction is left, so the
    // separator has to go as well.
    QTest::newRow("sum error to a whole number") << 3.0 + 0.2 + 0.2 + 0.2 + 0.2 + 0.2 << "."
                                                 << "4";
    QTest::newRow("15 significant digits kept") << 1.23456789012345 << "."
                                                << "1.23456789012345";
    // The digits after the point end in 3456; the 15th significant digit is the 5, and the 6
    // behind it rounds it up, giving 346 at the end.
    QTest::newRow("16th digit rounded to nearest") << 1.234567890123456 << "."
                                                   << "1.23456789012346";
    QTest::newRow("no trailing zeros") << 2.50 << ","
                                       << "2,5";
    QTest::newRow("several integer digits") << 123.25 << ","
                                            << "123,25";
    // This separator takes two bytes in UTF-8, so code that handled it as a single char would
    // split it.
    QTest::newRow("separator of more than one byte") << 5.2 << "٫"
                                                     << "5٫2";
}

// The separator goes in as UTF-8 and the result comes back as a QString, so that a failed
// comparison prints readable text.
void NumberTextTest::formats() {
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(formatCellNumber(value, separator.toStdString())), text);
}

void NumberTextTest::readsBack_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("value");

    // The text the number cells hold in the design, before anything has been added.
    QTest::newRow("start text") << "0"
                                << "," << 0.0;
    QTest::newRow("whole number") << "3"
                                  << "," << 3.0;
    QTest::newRow("comma") << "5,2"
                           << "," << 5.2;
    QTest::newRow("point") << "5.2"
                           << "." << 5.2;
    QTest::newRow("below one") << "0,8"
                               << "," << 0.8;
    QTest::newRow("separator of more than one byte") << "1٫2"
                                                     << "٫" << 1.2;
}

// Each text is read with the same separator it was written with; the reader is not asked to guess
// between comma and point.
void NumberTextTest::readsBack() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(double, value);
    // Exact comparison on purpose: the grade bands compare the score with constants.
    QVERIFY(parseCellNumber(text.toStdString(), separator.toStdString()) == value);
}

// The cells' own reader, for standard libraries with no std::from_chars for
// double (emscripten's), gives the same double as from_chars does here: for the
// forms the cells and the rounding write, across many magnitudes, and for text
// that holds no number, or only leads with one.
void NumberTextTest::readsDecimalsAsFromCharsDoes() {
    // from_chars leaves value alone when it finds no number or the number is out of range. The
    // starting 0 is therefore the expected answer for "abc" and also for "1e400", where another
    // reader might give infinity.
    const auto fromChars = [](std::string_view text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    // Edge cases by hand: "12abc" must read as 12 and "1.5e3x" as 1500, stopping at the first
    // character that does not fit. 9007199254740993 is 2^53 + 1, which no double can hold, so it
    // tests rounding of a tie.
    std::vector<std::string> texts{"",       "-",      ".",     "abc",    "0",
                                   "-0",     "5.2",    "0.8",   "3.",     ".5",
                                   "12abc",  "0.0005", "1e400", "1e-400", "9007199254740993",
                                   "1.5e3x", "4.8e+00"};
    // The seed is fixed so that a failing text turns up again on the next run.
    std::mt19937_64 random(20261226);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> magnitude(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, magnitude(random));
        std::array<char, 512> buffer{};
        // With no precision given, to_chars writes the shortest text that reads back as the same
        // double, here in three layouts of the same value.
        for (const auto format : {std::chars_format::general, std::chars_format::fixed,
                                  std::chars_format::scientific}) {
            const auto written =
                std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
            texts.emplace_back(buffer.data(), written.ptr);
        }
        // Precision 14 in scientific form means one digit before the point and 14 after it, 15
        // significant digits in all: 4.8 becomes 4.80000000000000e+00.
        const auto rounded = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                           std::chars_format::scientific, 14);
        texts.emplace_back(buffer.data(), rounded.ptr);
    }
    // The 17 texts above and four for each of the 20000 random values.
    for (const std::string& text : texts) {
        const double read = readDecimal(text);
        const double expected = fromChars(text);
        // The sign is compared apart because -0.0 == 0.0 holds, and "-0" has to keep its minus.
        // The message prints 17 digits, enough to tell two neighbouring doubles apart.
        QVERIFY2(read == expected && std::signbit(read) == std::signbit(expected),
                 qPrintable(QString("%1: %2, from_chars %3")
                                .arg(QString::fromStdString(text))
                                .arg(read, 0, 'g', 17)
                                .arg(expected, 0, 'g', 17)));
    }
}

void NumberTextTest::quizStepsStayExact_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<std::vector<double>>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    const std::vector<double> threeStatements{0.4, 0.4, 0.4};
    const std::vector<double> threeAndFiveMatches{1, 1, 1, 0.2, 0.2, 0.2, 0.2, 0.2};
    // Three questions give 3, five matches 1 and three statements 1.2: 5.2 together.
    const std::vector<double> perfect{1, 1, 1, 0.2, 0.2, 0.2, 0.2, 0.2, 0.4, 0.4, 0.4};
    for (const QString separator : {",", "."}) {
        const QByteArray sep = separator.toUtf8();
        QTest::addRow("three statements [%s]", sep.data())
            << separator << threeStatements << "1" + separator + "2" << 1.2;
        QTest::addRow("3 and five matches [%s]", sep.data())
            << separator << threeAndFiveMatches << "4" << 4.0;
        QTest::addRow("perfect score [%s]", sep.data())
            << separator << perfect << "5" + separator + "2" << 5.2;
        QTest::addRow("one right answer [%s]", sep.data())
            << separator << std::vector<double>{1} << "1" << 1.0;
    }
}

// Adds the steps one at a time, as the quiz does, since an error could build up between them. The
// caption and the value are both checked: a right text alone would not show that the value equals
// the constant exactly.
void NumberTextTest::quizStepsStayExact() {
    QFETCH(QString, separator);
    QFETCH(std::vector<double>, steps);
    QFETCH(QString, text);
    QFETCH(double, value);

    WindowModel window(separator.toStdString());
    for (const double step : steps) {
        window.AddToCell(Name::Label6, step);
    }
    QCOMPARE(QString::fromStdString(window[Name::Label6].Caption), text);
    QVERIFY(window.CellValue(Name::Label6) == value);
}

void NumberTextTest::everyReachableScoreIsOneOfTwentySeven() {
    // Every score the quiz can write: right questions, then right matches, then
    // right statements, in the order the quiz adds them.
    std::set<std::string> expected;
    // Counting in whole tenths keeps the expected texts free of floating-point error. From 0 to 52
    // in twos makes 27 values: 40 gives "4" and 48 gives "4,8".
    for (int tenths = 0; tenths <= 52; tenths += 2) {
        expected.insert(tenths % 10 == 0
                            ? std::to_string(tenths / 10)
                            : std::to_string(tenths / 10) + "," + std::to_string(tenths % 10));
    }
    // Would fail if two different scores had been given the same text.
    QCOMPARE(expected.size(), std::size_t{27});

    std::set<std::string> written;
    // 4 × 6 × 4 = 96 combinations of right answers, each played in a window of its own.
    for (int questions = 0; questions <= 3; ++questions) {
        for (int matches = 0; matches <= 5; ++matches) {
            for (int statements = 0; statements <= 3; ++statements) {
                WindowModel window(",");
                // The caption is noted after each step and not only at the end, so scores passed
                // on the way are checked too.
                const auto add = [&](int count, double step) {
                    for (int i = 0; i < count; ++i) {
                        window.AddToCell(Name::Label6, step);
                        written.insert(window[Name::Label6].Caption);
                    }
                };
                // Keep this order: the rounding error of a sum depends on the order of its terms.
                add(questions, 1);
                add(matches, 0.2);
                add(statements, 0.4);
            }
        }
    }
    // A play with no right answer adds nothing and so notes no caption; its "0" is put in by hand.
    written.insert("0");
    // Equal sets rule out both a stray text such as a long fraction and a score that is never
    // reached.
    QCOMPARE(written, expected);
}

// halfway is the caption at 0.8 and perfect the one at 5.2, both written with the separator the
// cells end up using.
void NumberTextTest::anySeparatorGivesTheRightScore_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("perfect");
    QTest::addColumn<QString>("halfway");

    QTest::newRow("comma") << ","
                           << "5,2"
                           << "0,8";
    QTest::newRow("point") << "."
                           << "5.2"
                           << "0.8";
    // A separator may be longer than one character and is then written whole.
    QTest::newRow("two colons") << "::"
                                << "5::2"
                                << "0::8";
    QTest::newRow("Arabic separator") << "٫"
                                      << "5٫2"
                                      << "0٫8";
    // Accepted because of the point; spaces alone, further down, are refused.
    QTest::newRow("a space beside a point") << " ."
                                            << "5 .2"
                                            << "0 .8";
    // What the regional settings may hold and cannot stand between the digits:
    // the cells then use the decimal comma.
    QTest::newRow("empty") << ""
                           << "5,2"
                           << "0,8";
    QTest::newRow("a digit") << "5"
                             << "5,2"
                             << "0,8";
    // One digit anywhere in the separator is enough to refuse it, as the text could no longer be
    // split into its two parts.
    QTest::newRow("a digit among others") << ",0"
                                          << "5,2"
                                          << "0,8";
    QTest::newRow("minus") << "-"
                           << "5,2"
                           << "0,8";
    QTest::newRow("plus") << "+"
                          << "5,2"
                          << "0,8";
    // The typographic minus, a different character from the hyphen in the row before last.
    QTest::newRow("the minus sign") << "−"
                                    << "5,2"
                                    << "0,8";
    QTest::newRow("a space") << " "
                             << "5,2"
                             << "0,8";
    QTest::newRow("spaces, a no-break one too") << "   "
                                                << "5,2"
                                                << "0,8";
}

// A perfect play's sum, read back after every step as the quiz does, whatever
// the regional settings say the separator is.
void NumberTextTest::anySeparatorGivesTheRightScore() {
    QFETCH(QString, separator);
    QFETCH(QString, perfect);
    QFETCH(QString, halfway);
    WindowModel window(separator.toStdString());
    // 0.2 + 0.2 + 0.4 stops at 0.8, a value below one, where the leading 0 must be written.
    for (const double step : {0.2, 0.2, 0.4}) {
        window.AddToCell(Name::Label6, step);
    }
    QCOMPARE(QString::fromStdString(window[Name::Label6].Caption), halfway);
    QVERIFY(window.CellValue(Name::Label6) == 0.8);
    // The same window goes on from 0.8: 3 for the questions, 0.6 for the other matches and 0.8 for
    // the other statements make 5.2.
    for (const double step : {1.0, 1.0, 1.0, 0.2, 0.2, 0.2, 0.4, 0.4}) {
        window.AddToCell(Name::Label6, step);
    }
    QCOMPARE(QString::fromStdString(window[Name::Label6].Caption), perfect);
    QVERIFY(window.CellValue(Name::Label6) == 5.2);
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
