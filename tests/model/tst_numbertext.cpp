// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/NumberText.h"
#include "model/WindowModel.h"

#include <QtTest>

#include <set>
#include <string>
#include <vector>

using zenni::model::formatCellNumber;
using zenni::model::Name;
using zenni::model::parseCellNumber;
using zenni::model::WindowModel;

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
    void readsBack_data();
    void readsBack();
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
    QTest::newRow("sum error rounded away") << 0.4 + 0.4 + 0.4 << ","
                                            << "1,2";
    QTest::newRow("sum error to a whole number") << 3.0 + 0.2 + 0.2 + 0.2 + 0.2 + 0.2 << "."
                                                 << "4";
    QTest::newRow("15 significant digits kept") << 1.23456789012345 << "."
                                                << "1.23456789012345";
    QTest::newRow("16th digit rounded to nearest") << 1.234567890123456 << "."
                                                   << "1.23456789012346";
    QTest::newRow("no trailing zeros") << 2.50 << ","
                                       << "2,5";
    QTest::newRow("several integer digits") << 123.25 << ","
                                            << "123,25";
    QTest::newRow("separator of more than one byte") << 5.2 << "٫"
                                                     << "5٫2";
}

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

void NumberTextTest::readsBack() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(double, value);
    // Exact comparison on purpose: the grade bands compare the score with constants.
    QVERIFY(parseCellNumber(text.toStdString(), separator.toStdString()) == value);
}

void NumberTextTest::quizStepsStayExact_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<std::vector<double>>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    const std::vector<double> threeStatements{0.4, 0.4, 0.4};
    const std::vector<double> threeAndFiveMatches{1, 1, 1, 0.2, 0.2, 0.2, 0.2, 0.2};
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
    for (int tenths = 0; tenths <= 52; tenths += 2) {
        expected.insert(tenths % 10 == 0
                            ? std::to_string(tenths / 10)
                            : std::to_string(tenths / 10) + "," + std::to_string(tenths % 10));
    }
    QCOMPARE(expected.size(), std::size_t{27});

    std::set<std::string> written;
    for (int questions = 0; questions <= 3; ++questions) {
        for (int matches = 0; matches <= 5; ++matches) {
            for (int statements = 0; statements <= 3; ++statements) {
                WindowModel window(",");
                const auto add = [&](int count, double step) {
                    for (int i = 0; i < count; ++i) {
                        window.AddToCell(Name::Label6, step);
                        written.insert(window[Name::Label6].Caption);
                    }
                };
                add(questions, 1);
                add(matches, 0.2);
                add(statements, 0.4);
            }
        }
    }
    written.insert("0");
    QCOMPARE(written, expected);
}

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
    QTest::newRow("two colons") << "::"
                                << "5::2"
                                << "0::8";
    QTest::newRow("Arabic separator") << "٫"
                                      << "5٫2"
                                      << "0٫8";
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
    QTest::newRow("a digit among others") << ",0"
                                          << "5,2"
                                          << "0,8";
    QTest::newRow("minus") << "-"
                           << "5,2"
                           << "0,8";
    QTest::newRow("plus") << "+"
                          << "5,2"
                          << "0,8";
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
    for (const double step : {0.2, 0.2, 0.4}) {
        window.AddToCell(Name::Label6, step);
    }
    QCOMPARE(QString::fromStdString(window[Name::Label6].Caption), halfway);
    QVERIFY(window.CellValue(Name::Label6) == 0.8);
    for (const double step : {1.0, 1.0, 1.0, 0.2, 0.2, 0.2, 0.4, 0.4}) {
        window.AddToCell(Name::Label6, step);
    }
    QCOMPARE(QString::fromStdString(window[Name::Label6].Caption), perfect);
    QVERIFY(window.CellValue(Name::Label6) == 5.2);
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
