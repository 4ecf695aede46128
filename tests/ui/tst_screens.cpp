// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// A screenshot of every screen, compared with the references in tests/ui/screens.
// After an intended change of the look, write new references with
//     ZENNI_UPDATE_SCREENS=1 ctest --preset default -R tst_screens
// look at them, and commit them.
#include "support/Pixels.h"
#include "support/RunPlan.h"
#include "support/WindowDriver.h"

#include <QDir>
#include <QImage>
#include <QtTest>

#include <memory>

using zenni::model::Name;
using zenni::testing::differingPixels;
using zenni::testing::planRun;
using zenni::testing::Step;
using zenni::testing::WindowDriver;
using enum Name;

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void screens_data();
    void screens();
};

void ScreensTest::screens_data() {
    QTest::addColumn<int>("rightQuestions");
    QTest::addColumn<int>("clicks"); // the start button and options
    QTest::addColumn<int>("drops");
    QTest::addColumn<int>("answers");
    QTest::addColumn<bool>("holdingATitle");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("overAYear");    // a mouse drag held over the year it goes to
    QTest::addColumn<QString>("separator"); // the regional settings' decimal separator

    QTest::newRow("start") << 3 << 0 << 0 << 0 << false << false << false << ",";
    QTest::newRow("question1") << 3 << 1 << 0 << 0 << false << false << false << ",";
    QTest::newRow("question2") << 3 << 2 << 0 << 0 << false << false << false << ",";
    QTest::newRow("question3") << 1 << 3 << 0 << 0 << false << false << false << ",";
    QTest::newRow("board") << 3 << 4 << 0 << 0 << false << false << false << ",";
    QTest::newRow("board-dragging") << 3 << 4 << 1 << 0 << true << false << false << ",";
    QTest::newRow("board-over-a-year") << 3 << 4 << 1 << 0 << true << false << true << ",";
    QTest::newRow("board-keyboard") << 3 << 4 << 1 << 0 << true << true << false << ",";
    QTest::newRow("board-two-drops") << 3 << 4 << 2 << 0 << false << false << false << ",";
    QTest::newRow("statements") << 3 << 4 << 5 << 0 << false << false << false << ",";
    QTest::newRow("statements-one-answered") << 3 << 4 << 5 << 1 << false << false << false << ",";
    QTest::newRow("result") << 3 << 4 << 5 << 3 << false << false << false << ",";
    QTest::newRow("result-lowest") << 0 << 4 << 5 << 3 << false << false << false << ",";
    // Every answer right: the score with its fraction, under both separators.
    QTest::newRow("result-perfect") << 3 << 4 << 5 << 3 << false << false << false << ",";
    QTest::newRow("result-perfect-decimal-point")
        << 3 << 4 << 5 << 3 << false << false << false << ".";
}

void ScreensTest::screens() {
    QFETCH(int, rightQuestions);
    QFETCH(int, clicks);
    QFETCH(int, drops);
    QFETCH(int, answers);
    QFETCH(bool, holdingATitle);
    QFETCH(bool, byKeyboard);
    QFETCH(bool, overAYear);
    QFETCH(QString, separator);

    WindowDriver driver(separator.toStdString());
    // The lowest run gets every answer wrong; the perfect runs get them all
    // right; the others get them right but for one wrong drop (the second), so
    // that the board shows both verdicts.
    const bool lowest = rightQuestions == 0;
    const bool perfect = QByteArray(QTest::currentDataTag()).startsWith("result-perfect");
    const auto plan = planRun(rightQuestions, lowest ? 1 : perfect ? 5 : 4, lowest ? 0 : 3);
    driver.play(plan.startAndQuestions, std::size_t(clicks));
    if (holdingATitle && byKeyboard) {
        // "2" picks up the second title; Down moves the mark to the second year.
        driver.type(u'2');
        driver.pressKey(Qt::Key_Down);
    } else if (holdingATitle) {
        const QPoint from = WindowDriver::centreOf(plan.drops[0].control);
        driver.press(from);
        driver.moveTo(overAYear ? WindowDriver::centreOf(*plan.drops[0].onto)
                                : from + QPoint(150, 25));
    } else {
        driver.play(plan.drops, std::size_t(drops));
    }
    if (drops == 5) {
        QTRY_VERIFY(driver.isShown(Label25));
    }
    driver.play(plan.statements, std::size_t(answers));
    if (answers == 3) {
        QTRY_VERIFY(driver.isShown(Image2));
    }

    const QImage actual = driver.form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString name = QString::fromLatin1(QTest::currentDataTag()) + ".png";
    const QDir references(QStringLiteral(ZENNI_SCREEN_REFERENCES));
    if (qEnvironmentVariableIsSet("ZENNI_UPDATE_SCREENS")) {
        QVERIFY(actual.save(references.filePath(name)));
        qInfo("wrote %s", qPrintable(references.filePath(name)));
        return;
    }
    const QImage expected(references.filePath(name));
    QVERIFY2(!expected.isNull(), qPrintable("no reference " + references.filePath(name)));
    const QString saved = QDir::current().filePath("actual-" + name);
    actual.save(saved);
    QCOMPARE(actual.size(), expected.size());
    const int differing = differingPixels(actual, expected.convertToFormat(QImage::Format_RGB32));
    QVERIFY2(
        differing <= 20,
        qPrintable(QString("%1 pixels differ; the screen is in %2").arg(differing).arg(saved)));
}

QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
