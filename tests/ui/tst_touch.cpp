// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The quiz played with a finger on a touch screen: real touch events from a
// touch-screen device, as the platform hands them to the toolkit, and touches
// that the system cancels.
#include "support/RunPlan.h"
#include "support/WindowDriver.h"
#include "ui/DragFeedback.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QStyleHints>
#include <QtTest>

#include <memory>

using zenni::model::Name;
using zenni::testing::planRun;
using zenni::testing::Step;
using zenni::testing::WindowDriver;
using enum Name;

class TouchTest : public QObject {
    Q_OBJECT

private slots:
    void init() { driver = std::make_unique<WindowDriver>(); }
    void cleanup() { driver.reset(); }

    void wholeQuizByTouch_data();
    void wholeQuizByTouch();
    void doubleTapAnswersOnce_data();
    void doubleTapAnswersOnce();
    void secondFingerDoesNothing();
    void cancelledTouchDoesNothing_data();
    void cancelledTouchDoesNothing();
    void fingerSlidOffTakesThePressBack_data();
    void fingerSlidOffTakesThePressBack();

private:
    // Plays on to where a finger presses `where` ("start", "option", "title" or
    // "box") and returns the control it presses there.
    Name playOnToPress(const QString& where) {
        const auto plan = planRun(3, 5, 3);
        if (where == "start") {
            return Command1;
        }
        driver->play(plan.startAndQuestions, where == "option" ? 1 : plan.startAndQuestions.size());
        if (where == "option") {
            return Label5;
        }
        if (where == "title") {
            return Label15;
        }
        driver->play(plan.drops);
        (void)QTest::qWaitFor([this] { return driver->isShown(Check1); }, 5000);
        return Check1;
    }
    const zenni::ui::DragFeedback* feedback() const {
        return driver->form().findChild<zenni::ui::DragFeedback*>();
    }
    // A step as a finger makes it: a tap, or on the board a drag or two taps.
    void play(const Step& step, bool boardByTaps) {
        if (!step.onto) {
            driver->tap(WindowDriver::centreOf(step.control));
        } else if (boardByTaps) {
            driver->tap(WindowDriver::centreOf(step.control));
            driver->tap(WindowDriver::centreOf(*step.onto));
        } else {
            driver->fingerDrag(WindowDriver::centreOf(step.control),
                               WindowDriver::centreOf(*step.onto));
        }
    }

    std::unique_ptr<WindowDriver> driver;
};

void TouchTest::wholeQuizByTouch_data() {
    QTest::addColumn<bool>("boardByTaps");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("statements");
    QTest::addColumn<QString>("resultLine");
    QTest::newRow("titles dragged")
        << false << 3 << 5 << 3 << "Ваш результат 5,2 баллов - ПРЕВОСХОДНО!";
    QTest::newRow("titles tapped, then years")
        << true << 2 << 3 << 1 << "Ваш результат 3 баллов - Ниже среднего";
}

void TouchTest::wholeQuizByTouch() {
    QFETCH(bool, boardByTaps);
    QFETCH(int, questions);
    QFETCH(int, matches);
    QFETCH(int, statements);
    QFETCH(QString, resultLine);
    const auto plan = planRun(questions, matches, statements);
    for (const Step& step : plan.startAndQuestions) {
        play(step, boardByTaps);
    }
    for (const Step& step : plan.drops) {
        play(step, boardByTaps);
    }
    QTRY_VERIFY(driver->isShown(Check1));
    for (const Step& step : plan.statements) {
        play(step, boardByTaps);
    }
    QTRY_COMPARE(driver->textOf(Label29), resultLine);
}

void TouchTest::doubleTapAnswersOnce_data() {
    // The second tap of a double tap lands near the first, not on its very pixel.
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("on the same pixel") << QPoint(0, 0);
    QTest::newRow("3 px aside") << QPoint(3, 1);
    const int distance = QGuiApplication::styleHints()->touchDoubleTapDistance();
    QTest::newRow("as far as a double tap goes") << QPoint(distance / 2, distance - distance / 2);
}

void TouchTest::doubleTapAnswersOnce() {
    QFETCH(QPoint, offset);
    driver->tap(WindowDriver::centreOf(Command1));
    // "в)Санкт – Петербурге , 1872", right; question 2's third option takes its row.
    const QPoint option = WindowDriver::centreOf(Label5);
    driver->touchDown(option);
    driver->touchUp(option);
    driver->touchDown(option + offset);
    driver->touchUp(option + offset);
    QCOMPARE(driver->textOf(Label2), "Вопрос второй: настоящее имя Зэнни -  ");
    QVERIFY(driver->isShown(Label9)); // question 2 still stands, unanswered
    QCOMPARE(driver->model()[Label6].Caption, "1");

    // A tap that comes later is a tap of its own, and answers.
    driver->tap(option + offset);
    QCOMPARE(driver->textOf(Label2), "Вопрос третий: куда в 1920 году отъехала Зэнни?");
}

void TouchTest::secondFingerDoesNothing() {
    // One finger plays: a second one laid on the screen meanwhile (a palm, a
    // child's other hand) answers nothing.
    driver->tap(WindowDriver::centreOf(Command1));
    QPointingDevice* screen = WindowDriver::touchScreen();
    // а)Париж , 1868 is wrong; в)Санкт – Петербурге , 1872 is right.
    const QPoint first = WindowDriver::centreOf(Label3);
    const QPoint second = WindowDriver::centreOf(Label5);
    QTest::touchEvent(driver->handle(), screen).press(0, first);
    QTest::touchEvent(driver->handle(), screen).stationary(0).press(1, second);
    QTest::touchEvent(driver->handle(), screen).stationary(0).release(1, second);
    QCOMPARE(driver->model()[Label6].Caption, "0");
    QVERIFY(driver->isShown(Label5)); // question 1 still stands
    QTest::touchEvent(driver->handle(), screen).release(0, first);
    QCOMPARE(driver->textOf(Label23), "Неправильно!");
    QCOMPARE(driver->model()[Label6].Caption, "0");
}

void TouchTest::cancelledTouchDoesNothing_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("СТАРТ pressed") << "start";
    QTest::newRow("an option pressed") << "option";
    QTest::newRow("a title dragged over a year") << "title";
    QTest::newRow("a box pressed") << "box";
}

void TouchTest::cancelledTouchDoesNothing() {
    // The system takes the touch back (a gesture, a palm): nothing is answered or
    // dropped, and the next touch plays as ever.
    QFETCH(QString, where);
    const Name pressed = playOnToPress(where);
    QVERIFY(driver->isShown(pressed));
    const std::string score = driver->model()[Label6].Caption;
    const QString verdict = driver->textOf(Label23);

    driver->touchDown(WindowDriver::centreOf(pressed));
    if (where == "title") {
        driver->touchMove(WindowDriver::centreOf(Label18)); // в)1923, "Рысь"'s own year
        QVERIFY(feedback()->isVisible());
    }
    driver->touchCancel();

    QCOMPARE(driver->model()[Label6].Caption, score);
    QCOMPARE(driver->textOf(Label23), verdict);
    QVERIFY(!feedback()->isVisible());
    QVERIFY(!driver->isGreyed(pressed));
    QVERIFY(driver->isShown(pressed));
    if (where == "box") {
        QVERIFY(!static_cast<QCheckBox*>(driver->form().widgetFor(Check1))->isChecked());
        QVERIFY(!static_cast<QCheckBox*>(driver->form().widgetFor(Check1))->isDown());
    }

    if (where == "title") {
        driver->fingerDrag(WindowDriver::centreOf(Label15), WindowDriver::centreOf(Label18));
        QVERIFY(driver->isGreyed(Label18));
    } else {
        driver->tap(WindowDriver::centreOf(pressed));
        QVERIFY(driver->isGreyed(pressed) || !driver->isShown(pressed)); // answered
    }
}

void TouchTest::fingerSlidOffTakesThePressBack_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("СТАРТ") << "start";
    QTest::newRow("an option") << "option";
    QTest::newRow("a box") << "box";
}

void TouchTest::fingerSlidOffTakesThePressBack() {
    // On a touch screen a finger slides off what it pressed to take the press
    // back, as the mouse does: lifted beside it, nothing is pressed; slid back on
    // before it lifts, the press holds.
    QFETCH(QString, where);
    const Name pressed = playOnToPress(where);
    QVERIFY(driver->isShown(pressed));
    const QRect box = driver->form().widgetFor(pressed)->geometry();
    // Off a button onto nothing that answers; off an option onto the one above it.
    const QPoint beside = where == "option" ? WindowDriver::centreOf(Label4)
                                            : QPoint(box.left() - 30, box.center().y());
    const std::string score = driver->model()[Label6].Caption;
    const QString verdict = driver->textOf(Label23);

    // A button or a box is drawn pressed while the finger is on it, as under the
    // mouse, and released while it is beside.
    const auto* button = qobject_cast<const QAbstractButton*>(driver->form().widgetFor(pressed));
    driver->touchDown(box.center());
    QVERIFY(!button || button->isDown());
    driver->touchMove(beside);
    QVERIFY(!button || !button->isDown());
    driver->touchUp(beside);
    QVERIFY(driver->isShown(pressed));
    QVERIFY(!driver->isGreyed(pressed));
    QCOMPARE(driver->textOf(Label23), verdict);
    QCOMPARE(driver->model()[Label6].Caption, score);
    if (where == "box") {
        QVERIFY(!static_cast<QCheckBox*>(driver->form().widgetFor(Check1))->isChecked());
    }

    // Not as the second tap of a double tap, which answers nothing.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    driver->touchDown(box.center());
    driver->touchMove(beside);
    driver->touchMove(box.center());
    QVERIFY(!button || button->isDown());
    driver->touchUp(box.center());
    QVERIFY(!driver->isShown(pressed) || driver->isGreyed(pressed)); // answered
}

QTEST_MAIN(TouchTest)
#include "tst_touch.moc"
