// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/RunPlan.h"
#include "support/WindowDriver.h"
#include "ui/DragFeedback.h"
#include "ui/DropMark.h"

#include <QApplication>
#include <QCheckBox>
#include <QtTest>

#include <memory>

using zenni::model::Name;
using zenni::testing::kBoard;
using zenni::testing::planRun;
using zenni::testing::Step;
using zenni::testing::WindowDriver;
using enum Name;

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { driver = std::make_unique<WindowDriver>(); }
    void cleanup() { driver.reset(); }

    void wholeQuizByMouse_data();
    void wholeQuizByMouse();
    void pressThatLeavesItsOptionAnswersNothing_data();
    void pressThatLeavesItsOptionAnswersNothing();
    void overlappingStripsAnswerTheOption();
    void neighbouringYearsShareARow();
    void dropsThatDoNothing_data();
    void dropsThatDoNothing();
    void wronglyDroppedTitleScoresOnItsOwnYear();
    void dragFeedbackFollowsThePointer();
    void dropTargetIsMarked();
    void boardByClicksAlone_data();
    void boardByClicksAlone();
    void clicksWhileATitleIsHeld_data();
    void clicksWhileATitleIsHeld();
    void heldTitleMarksTheYearUnderThePointer();
    void dragThatLosesItsRelease_data();
    void dragThatLosesItsRelease();
    void quickSecondGrabDrags();
    void boxTakesAClickAnywhereInIt();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void greyedTitleGivesNoFeedback();
    void deferredScreensFollowAtOnce();
    void hiddenAndGreyedControlsDoNothing();
    void doubleClickAnswersOnce();
    void doubleClickHoldsATitle();
    void keyboardPlaysTheButtonAndTheBoxes();
    void closingWhileATimerIsArmedRunsNoTick_data();
    void closingWhileATimerIsArmedRunsNoTick();

private:
    void toMatchingBoard() { driver->play(planRun(3, 5, 3).startAndQuestions); }

    const zenni::ui::DragFeedback* feedback() const {
        return driver->form().findChild<zenni::ui::DragFeedback*>();
    }
    const zenni::ui::DropMark* mark() const {
        return driver->form().findChild<zenni::ui::DropMark*>();
    }

    std::unique_ptr<WindowDriver> driver;
};

void WindowTest::wholeQuizByMouse_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("statements");
    QTest::addColumn<QString>("resultLine");

    QTest::newRow("perfect") << "," << 3 << 5 << 3 << "Ваш результат 5,2 баллов - ПРЕВОСХОДНО!";
    QTest::newRow("perfect, point")
        << "." << 3 << 5 << 3 << "Ваш результат 5.2 баллов - ПРЕВОСХОДНО!";
    QTest::newRow("mixed") << "," << 2 << 3 << 1 << "Ваш результат 3 баллов - Ниже среднего";
    QTest::newRow("lowest") << "," << 0 << 1 << 0 << "Ваш результат 0,2 баллов - Плохо";
}

void WindowTest::wholeQuizByMouse() {
    QFETCH(QString, separator);
    QFETCH(int, questions);
    QFETCH(int, matches);
    QFETCH(int, statements);
    QFETCH(QString, resultLine);

    driver = std::make_unique<WindowDriver>(separator.toStdString());
    const auto plan = planRun(questions, matches, statements, {1, 2, 0});
    QVERIFY(driver->isShown(Command1) && driver->isShown(Image1));

    driver->play(plan.startAndQuestions);
    QVERIFY(!driver->isShown(Command1) && !driver->isShown(Image1));
    QCOMPARE(driver->textOf(Label2), "Соотнесите дату написания и название произведения");
    for (const auto& [year, title] : kBoard) {
        QVERIFY(driver->isShown(year) && driver->isShown(title));
    }

    driver->play(plan.drops);
    for (const Name line : {Line1, Line2, Line3, Line4, Line5}) {
        QVERIFY(driver->isShown(line) || driver->isShown(Label25));
    }
    QTRY_VERIFY(driver->isShown(Label25)); // the statements come with Timer1's tick
    QVERIFY(!driver->isShown(Label18) && !driver->isShown(Line1));
    QCOMPARE(driver->textOf(Label2), "Верны ли утверждения?");

    driver->play(plan.statements);
    QTRY_VERIFY(driver->isShown(Image2)); // and the result with Timer2's
    QVERIFY(driver->isShown(Label29));
    QCOMPARE(driver->textOf(Label29), resultLine);
    QVERIFY(!driver->isShown(Label23) && !driver->isShown(Check1));

    // Each widget was made when its control first showed, and lies where the
    // design stacks it: the labels, pictures and lines in the design's order,
    // beneath the button and the boxes.
    QList<QObject*> designOrder;
    for (const bool standard : {false, true}) {
        for (const auto& c : driver->model().controls()) {
            const bool isStandard = c.cls == zenni::model::ControlClass::CheckBox ||
                                    c.cls == zenni::model::ControlClass::CommandButton;
            QWidget* widget = driver->form().widgetFor(c.name);
            if (widget && isStandard == standard) {
                designOrder << widget;
            }
        }
    }
    QList<QObject*> stacked = driver->form().children(); // bottom to top
    stacked.removeIf([&](QObject* child) { return !designOrder.contains(child); });
    QCOMPARE(stacked, designOrder);
}

void WindowTest::overlappingStripsAnswerTheOption() {
    driver->click(WindowDriver::centreOf(Command1));
    // The title's box reaches down to 2055 twips, over the top row of options.
    driver->click(WindowDriver::at(4000, 1815));
    QCOMPARE(driver->textOf(Label23), "Неправильно!"); // Label3 answered question 1
    QVERIFY(driver->isShown(Label9));

    driver->click(WindowDriver::at(4000, 2040)); // "а)Елена Корвельская", in the strip
    QCOMPARE(driver->textOf(Label2), "Вопрос третий: куда в 1920 году отъехала Зэнни?");
    driver->click(WindowDriver::centreOf(Label11));

    // The result label's box starts at 4200 twips, over the bottom row of titles and
    // years: a drag from that row still takes the title, and drops on the year.
    driver->drag(WindowDriver::at(3600, 4200), WindowDriver::at(7700, 4200));
    QCOMPARE(driver->textOf(Label23), "Неверно!"); // "Земная радуга" on б)1921
    QVERIFY(driver->isGreyed(Label22) && driver->isGreyed(Label14));
    QVERIFY(driver->isShown(Line1));
}

void WindowTest::neighbouringYearsShareARow() {
    toMatchingBoard();
    // в)1923 and д)1952 overlap on one pixel row; д)1952 lies on top and takes the drop.
    const QPoint sharedRow = WindowDriver::at(7700, 2280);
    driver->drag(WindowDriver::centreOf(Label15), sharedRow);
    QCOMPARE(driver->textOf(Label23), "Неверно!");
    QVERIFY(driver->isGreyed(Label21) && !driver->isGreyed(Label18));

    // Now greyed, it still lies on top: the drop goes to no control, not to в)1923.
    driver->drag(WindowDriver::centreOf(Label15), sharedRow);
    QVERIFY(!driver->isGreyed(Label18));
    QCOMPARE(driver->model()[Label24].Caption, "1");
}

void WindowTest::pressThatLeavesItsOptionAnswersNothing_data() {
    QTest::addColumn<QPoint>("releasedAt");
    QTest::newRow("released on the background") << WindowDriver::at(1000, 3000);
    QTest::newRow("released on another option") << WindowDriver::centreOf(Label4);
    QTest::newRow("released on the question") << WindowDriver::centreOf(Label2);
}

void WindowTest::pressThatLeavesItsOptionAnswersNothing() {
    // A click is a press and a release on the same control: a player who presses
    // an option and thinks better of it moves off before letting go.
    QFETCH(QPoint, releasedAt);
    driver->click(WindowDriver::centreOf(Command1));
    driver->press(WindowDriver::centreOf(Label5));
    driver->moveTo(releasedAt);
    driver->release(releasedAt);
    QCOMPARE(driver->textOf(Label23), "");
    QVERIFY(driver->isShown(Label3) && driver->isShown(Label4) && driver->isShown(Label5));
    QCOMPARE(driver->model()[Label6].Caption, "0");

    driver->click(WindowDriver::centreOf(Label5)); // a whole click still answers
    QCOMPARE(driver->textOf(Label23), "Правильно!");
}

void WindowTest::dropsThatDoNothing_data() {
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<bool>("afterAFirstDrop");

    QTest::newRow("the background") << WindowDriver::at(1000, 3000) << false;
    QTest::newRow("another title") << WindowDriver::centreOf(Label13) << false;
    QTest::newRow("itself") << WindowDriver::centreOf(Label15) << false;
    QTest::newRow("the question label") << WindowDriver::centreOf(Label2) << false;
    QTest::newRow("outside the window") << QPoint(900, 200) << false;
    QTest::newRow("a greyed year") << WindowDriver::centreOf(Label19) << true;
}

void WindowTest::dropsThatDoNothing() {
    QFETCH(QPoint, target);
    QFETCH(bool, afterAFirstDrop);

    toMatchingBoard();
    if (afterAFirstDrop) {
        driver->drag(Label13, Label19); // "Воспоминания" on а)1931
    }
    const QString verdict = driver->textOf(Label23);
    const std::string drops = driver->model()[Label24].Caption;

    if (!driver->form().rect().contains(target)) {
        // QTest says so of the move and the release; that is the point here.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside target window"));
    }
    driver->drag(WindowDriver::centreOf(Label15), target);
    QCOMPARE(driver->textOf(Label23), verdict);
    QCOMPARE(driver->model()[Label24].Caption, drops);
    QVERIFY(!driver->isGreyed(Label15));

    // The title can be dragged again, and scores.
    driver->drag(Label15, Label18);
    QCOMPARE(driver->textOf(Label23), "Верно!");
}

void WindowTest::wronglyDroppedTitleScoresOnItsOwnYear() {
    toMatchingBoard();
    driver->drag(Label13, Label18); // "Воспоминания" on в)1923
    QCOMPARE(driver->textOf(Label23), "Неверно!");
    QVERIFY(driver->isGreyed(Label18) && driver->isGreyed(Label15));
    QVERIFY(!driver->isGreyed(Label13));
    QVERIFY(driver->isShown(Line2));

    driver->drag(Label15, Label20); // "Рысь" is greyed: no drag starts
    QVERIFY(!driver->isGreyed(Label20));

    driver->drag(Label13, Label19); // "Воспоминания" on а)1931
    QCOMPARE(driver->textOf(Label23), "Верно!");
    QCOMPARE(driver->model()[Label6].Caption, "3,2");
}

void WindowTest::dragFeedbackFollowsThePointer() {
    toMatchingBoard();
    const auto* feedback = driver->form().findChild<zenni::ui::DragFeedback*>();
    QVERIFY(feedback && !feedback->isVisible());

    const QPoint from = WindowDriver::centreOf(Label14);
    driver->press(from);
    QVERIFY(feedback->isVisible()); // at once, before any move
    QCOMPARE(feedback->caption(), "2)\"Тихая заводь\"");
    const QPoint start = feedback->pos();
    driver->moveTo(from + QPoint(120, 40));
    QCOMPARE(feedback->pos(), start + QPoint(120, 40));
    QVERIFY(driver->isShown(Label14)); // the title stays in place
    driver->release(from + QPoint(120, 40));
    QVERIFY(!feedback->isVisible());
}

void WindowTest::dropTargetIsMarked() {
    toMatchingBoard();
    driver->drag(Label13, Label19); // "Воспоминания" on а)1931: the year is greyed
    const QWidget* year = driver->form().widgetFor(Label18);
    driver->press(WindowDriver::centreOf(Label15));
    driver->moveTo(WindowDriver::centreOf(Label18));
    QVERIFY(mark()->isVisible());
    QCOMPARE(mark()->geometry().center(), year->geometry().center());
    // The title waits beside the year, not over its text.
    QVERIFY(feedback()->isVisible());
    QVERIFY(!feedback()->geometry().intersects(year->geometry()));

    driver->moveTo(WindowDriver::centreOf(Label19)); // greyed: takes nothing
    QVERIFY(!mark()->isVisible());
    driver->moveTo(WindowDriver::at(1000, 3000)); // the background
    QVERIFY(!mark()->isVisible());
    driver->moveTo(WindowDriver::centreOf(Label18));
    driver->release(WindowDriver::centreOf(Label18));
    QVERIFY(!mark()->isVisible() && !feedback()->isVisible());
    QCOMPARE(driver->textOf(Label23), "Верно!");
}

void WindowTest::boardByClicksAlone_data() {
    QTest::addColumn<int>("rightMatches");
    QTest::addColumn<QString>("score");
    // The first drop, on в)1923, is told by its verdict, then the pair that the
    // line drawn joins, and the titles still open: after a wrong one, the title
    // dropped first among them.
    QTest::addColumn<QString>("firstDropTold");
    QTest::newRow("all five right")
        << 5 << "4"
        << "Верно!\n3)\"Рысь\" – в)1923.\nОсталось: 1)\"Воспоминания\", 2)\"Тихая заводь\", "
           "4)\"Всё о любви\", 5)\"Земная радуга\".";
    QTest::newRow("two right")
        << 2 << "3,4"
        << "Неверно!\n3)\"Рысь\" – в)1923.\nОсталось: 5)\"Земная радуга\", 1)\"Воспоминания\", "
           "2)\"Тихая заводь\", 4)\"Всё о любви\".";
}

void WindowTest::boardByClicksAlone() {
    // A click on a title holds it, a click on a year drops it there: no drag at all.
    QFETCH(int, rightMatches);
    QFETCH(QString, score);
    QFETCH(QString, firstDropTold);
    const auto plan = planRun(3, rightMatches, 3);
    driver->play(plan.startAndQuestions);
    (void)driver->takeNotices();
    for (const Step& drop : plan.drops) {
        const QString title = driver->textOf(drop.control);
        driver->click(WindowDriver::centreOf(drop.control));
        QVERIFY(feedback()->isVisible());
        QCOMPARE(feedback()->caption(), title);
        QVERIFY(mark()->isVisible()); // the first open year, as its digit key marks it
        if (&drop == &plan.drops.front()) {
            QCOMPARE(driver->takeNotices(), QStringList{"Взято: " + title + ".\nГод: в)1923."});
        }
        driver->click(WindowDriver::centreOf(*drop.onto));
        QVERIFY(!feedback()->isVisible() && !mark()->isVisible());
        QVERIFY(driver->isGreyed(*drop.onto));
        if (&drop == &plan.drops.front()) {
            QCOMPARE(driver->takeNotices(), QStringList{firstDropTold});
            // The greyed pair says it is matched, to a screen reader's review too.
            QCOMPARE(driver->form().widgetFor(*drop.onto)->accessibleName(), "в)1923, соотнесено");
            QCOMPARE(driver->form().widgetFor(Label15)->accessibleName(), "3)\"Рысь\", соотнесено");
        }
    }
    QTRY_VERIFY(driver->isShown(Check1));
    QCOMPARE(driver->model()[Label6].Caption, score.toStdString());
}

void WindowTest::clicksWhileATitleIsHeld_data() {
    QTest::addColumn<QPoint>("at"); // where the second click goes; none for Escape
    QTest::addColumn<QString>("heldAfter");
    QTest::addColumn<QString>("drops");
    const QString lynx = "3)\"Рысь\"";
    const auto centre = &WindowDriver::centreOf;

    QTest::newRow("the held title again: put down") << centre(Label15) << ""
                                                    << "1";
    QTest::newRow("the background: put down") << WindowDriver::at(1000, 3000) << ""
                                              << "1";
    QTest::newRow("Escape: put down") << QPoint() << ""
                                      << "1";
    QTest::newRow("another open title: held instead") << centre(Label16) << "5)\"Земная радуга\""
                                                      << "1";
    // "Воспоминания" and а)1931 were greyed by the first drop: a greyed label takes
    // no click, and the title stays held for the next one.
    QTest::newRow("a greyed year: still held") << centre(Label19) << lynx << "1";
    QTest::newRow("a greyed title: still held") << centre(Label13) << lynx << "1";
    QTest::newRow("a year that takes it: dropped") << centre(Label21) << ""
                                                   << "2";
}

void WindowTest::clicksWhileATitleIsHeld() {
    QFETCH(QPoint, at);
    QFETCH(QString, heldAfter);
    QFETCH(QString, drops);
    toMatchingBoard();
    driver->drag(Label13, Label19);                 // "Воспоминания" on а)1931
    driver->click(WindowDriver::centreOf(Label15)); // "Рысь" held
    QCOMPARE(feedback()->caption(), "3)\"Рысь\"");

    if (at.isNull()) {
        driver->pressKey(Qt::Key_Escape);
    } else {
        driver->click(at);
    }
    QCOMPARE(feedback()->isVisible() ? feedback()->caption() : QString(), heldAfter);
    QCOMPARE(mark()->isVisible(), !heldAfter.isEmpty());
    QCOMPARE(QString::fromStdString(driver->model()[Label24].Caption), drops);
}

void WindowTest::heldTitleMarksTheYearUnderThePointer() {
    toMatchingBoard();
    driver->click(WindowDriver::centreOf(Label17)); // "Всё о любви", в)1923 marked
    const QWidget* year = driver->form().widgetFor(Label20);
    driver->moveTo(WindowDriver::centreOf(Label20)); // no button held
    QCOMPARE(mark()->geometry().center(), year->geometry().center());
    QVERIFY(!feedback()->geometry().intersects(year->geometry()));
    driver->moveTo(WindowDriver::at(1000, 3000)); // off the years: the mark stays
    QCOMPARE(mark()->geometry().center(), year->geometry().center());
    driver->pressKey(Qt::Key_Return); // drops on the year marked
    QCOMPARE(driver->textOf(Label23), "Верно!");
    QVERIFY(driver->isGreyed(Label20));
}

void WindowTest::dragThatLosesItsRelease_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("another window takes the keyboard") << "deactivated";
    QTest::newRow("the button goes up unseen") << "released unseen";
    QTest::newRow("Escape") << "escape";
}

void WindowTest::dragThatLosesItsRelease() {
    // However the drag is lost, it ends as a release where nothing takes it: no
    // feedback, the cursor back, and the next click drops nothing.
    QFETCH(QString, how);
    toMatchingBoard();
    QVERIFY(QTest::qWaitForWindowActive(&driver->form()));
    const QPoint from = WindowDriver::centreOf(Label15);
    driver->press(from);
    driver->moveTo(from + QPoint(60, 10));
    QVERIFY(feedback()->isVisible());
    QCOMPARE(driver->form().cursor().shape(), Qt::ClosedHandCursor);

    QWidget other;
    if (how == "deactivated") {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else if (how == "released unseen") {
        // Then the pointer, no button held, comes over a year that would take the title.
        const QPoint at = WindowDriver::centreOf(Label18);
        QMouseEvent move(QEvent::MouseMove, at, driver->form().mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&driver->form(), &move);
    } else {
        driver->pressKey(Qt::Key_Escape);
    }
    QVERIFY(!feedback()->isVisible());
    QVERIFY(!mark()->isVisible());
    QCOMPARE(driver->form().cursor().shape(), Qt::ArrowCursor);

    if (how == "deactivated") {
        other.hide();
        driver->form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&driver->form()));
    }
    driver->releaseHeldButton();
    driver->click(WindowDriver::centreOf(Label18)); // в)1923, "Рысь"'s own year
    QCOMPARE(driver->model()[Label24].Caption, "0");
    QVERIFY(!driver->isGreyed(Label18));
    // Keys play again: "3" picks up "Рысь".
    driver->type(u'3');
    QVERIFY(feedback()->isVisible());
}

void WindowTest::quickSecondGrabDrags() {
    toMatchingBoard();
    const QPoint title = WindowDriver::centreOf(Label15);
    driver->click(title); // a click on a title holds it still
    driver->pressSoonAfter(title);
    QVERIFY(feedback()->isVisible());
    driver->moveTo(WindowDriver::centreOf(Label18));
    driver->release(WindowDriver::centreOf(Label18));
    QCOMPARE(driver->textOf(Label23), "Верно!");
}

void WindowTest::boxTakesAClickAnywhereInIt() {
    const auto plan = planRun(3, 5, 3);
    driver->play(plan.startAndQuestions);
    driver->play(plan.drops);
    QTRY_VERIFY(driver->isShown(Check1));
    // Past the end of "Верно", in the right part of the box.
    const QRect box = driver->form().widgetFor(Check1)->geometry();
    driver->click(QPoint(box.right() - 2, box.center().y()));
    QCOMPARE(driver->textOf(Label23), "Правильно!");
    QVERIFY(driver->isGreyed(Check1) && driver->isGreyed(Check2));
}

void WindowTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter, on the keypad") << Qt::Key_Enter;
}

void WindowTest::enterPressesTheFocusedButton() {
    QFETCH(Qt::Key, key);
    QVERIFY(QTest::qWaitForWindowActive(&driver->form()));
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Command1));
    driver->pressKey(key);
    QVERIFY(driver->isShown(Label3));
    QVERIFY(!driver->isShown(Command1));
}

void WindowTest::greyedTitleGivesNoFeedback() {
    toMatchingBoard();
    driver->drag(Label15, Label18); // "Рысь" on в)1923: both greyed
    const auto* feedback = driver->form().findChild<zenni::ui::DragFeedback*>();
    const QPoint from = WindowDriver::centreOf(Label15);
    driver->press(from);
    QVERIFY(!feedback->isVisible());
    driver->moveTo(WindowDriver::centreOf(Label20));
    QVERIFY(!feedback->isVisible());
    driver->release(WindowDriver::centreOf(Label20));
    QVERIFY(!driver->isGreyed(Label20));
    QCOMPARE(driver->model()[Label24].Caption, "1");
}

void WindowTest::deferredScreensFollowAtOnce() {
    // The statements follow the fifth drop, and the result the third answer, on
    // the timers' next tick: a millisecond, not a pause the player would notice.
    // The bound leaves room for a loaded machine and still catches a real delay.
    constexpr qint64 kBoundMs = 250;
    const auto millisecondsUntil = [](Name control, const WindowDriver& shown) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!shown.isShown(control) && elapsed.elapsed() <= kBoundMs) {
            QTest::qWait(1);
        }
        return elapsed.elapsed();
    };
    const auto plan = planRun(3, 5, 3);
    driver->play(plan.startAndQuestions);
    driver->play(plan.drops);
    const qint64 statements = millisecondsUntil(Check1, *driver);
    qInfo("statements %lld ms after the last drop", statements);
    QVERIFY(statements < kBoundMs);

    driver->play(plan.statements);
    const qint64 result = millisecondsUntil(Image2, *driver);
    qInfo("result %lld ms after the last answer", result);
    QVERIFY(result < kBoundMs);
}

void WindowTest::hiddenAndGreyedControlsDoNothing() {
    // Where the first options will stand, the start screen has the portrait.
    driver->click(WindowDriver::centreOf(Label5));
    QVERIFY(driver->isShown(Command1));
    QCOMPARE(driver->textOf(Label23), "");

    driver->click(WindowDriver::centreOf(Command1));
    driver->click(WindowDriver::centreOf(Label5));
    QCOMPARE(driver->model()[Label6].Caption, "1");
    // The button is gone; a click where it stood reaches only the inert title.
    driver->click(WindowDriver::centreOf(Command1));
    QVERIFY(!driver->isShown(Command1));
    QCOMPARE(driver->textOf(Label2), "Вопрос второй: настоящее имя Зэнни -  ");
}

void WindowTest::doubleClickAnswersOnce() {
    driver->click(WindowDriver::centreOf(Command1));
    QTest::mouseDClick(driver->handle(), Qt::LeftButton, Qt::NoModifier,
                       WindowDriver::centreOf(Label5));
    QCOMPARE(driver->textOf(Label2), "Вопрос второй: настоящее имя Зэнни -  ");
    QCOMPARE(driver->model()[Label6].Caption, "1");
}

void WindowTest::doubleClickHoldsATitle() {
    // Many players double-click where one click would do: on a title, that holds
    // it still, as one click does, and a click on its year then drops it there.
    toMatchingBoard();
    QTest::mouseDClick(driver->handle(), Qt::LeftButton, Qt::NoModifier,
                       WindowDriver::centreOf(Label15));
    QVERIFY(feedback()->isVisible());
    QVERIFY(mark()->isVisible());
    driver->click(WindowDriver::centreOf(Label18)); // в)1923, "Рысь"'s own year
    QCOMPARE(driver->textOf(Label23), "Верно!");
    QVERIFY(driver->isGreyed(Label15) && driver->isGreyed(Label18));
}

void WindowTest::keyboardPlaysTheButtonAndTheBoxes() {
    QVERIFY(QTest::qWaitForWindowActive(&driver->form()));
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Command1));
    QTest::keyClick(driver->handle(), Qt::Key_Space);
    QVERIFY(driver->isShown(Label3));

    for (const Name option : {Label5, Label7, Label11}) {
        driver->click(WindowDriver::centreOf(option));
    }
    driver->play(planRun(3, 5, 3).drops);
    QTRY_VERIFY(driver->isShown(Check1));

    const auto focused = [] { return QApplication::focusWidget(); };
    QTest::keyClick(driver->handle(), Qt::Key_Tab);
    QCOMPARE(focused(), driver->form().widgetFor(Check1));
    QTest::keyClick(driver->handle(), Qt::Key_Tab);
    QCOMPARE(focused(), driver->form().widgetFor(Check2));
    QTest::keyClick(driver->handle(), Qt::Key_Space); // "Неверно" on the first statement
    QCOMPARE(driver->textOf(Label23), "Неправильно!");
    QVERIFY(driver->isGreyed(Check1) && driver->isGreyed(Check2));
    QVERIFY(qobject_cast<QCheckBox*>(driver->form().widgetFor(Check2))->isChecked());

    // The answer hands the focus to the window; Tab goes on past the greyed pair.
    QCOMPARE(focused(), &driver->form());
    QTest::keyClick(driver->handle(), Qt::Key_Tab);
    QCOMPARE(focused(), driver->form().widgetFor(Check3));
    QTest::keyClick(driver->handle(), Qt::Key_Tab);
    QCOMPARE(focused(), driver->form().widgetFor(Check4));
    QTest::keyClick(driver->handle(), Qt::Key_Space);
    QCOMPARE(driver->textOf(Label23), "Правильно!");
    QCOMPARE(focused(), &driver->form());
    QTest::keyClick(driver->handle(), Qt::Key_Tab);
    QCOMPARE(focused(), driver->form().widgetFor(Check5));
    QTest::keyClick(driver->handle(), Qt::Key_Space);
    QTRY_COMPARE(driver->textOf(Label29), "Ваш результат 4,8 баллов - ОТЛИЧНО!");
}

void WindowTest::closingWhileATimerIsArmedRunsNoTick_data() {
    QTest::addColumn<bool>("onStatements");
    QTest::addColumn<bool>("byTheWindowSystem");
    QTest::newRow("Timer1, after the fifth drop") << false << false;
    QTest::newRow("Timer2, after the third statement") << true << false;
    // As a window manager's or a compositor's close arrives: at the native
    // window, which hands the widget a spontaneous close.
    QTest::newRow("Timer1, closed by the window system") << false << true;
    QTest::newRow("Timer2, closed by the window system") << true << true;
}

void WindowTest::closingWhileATimerIsArmedRunsNoTick() {
    QFETCH(bool, onStatements);
    QFETCH(bool, byTheWindowSystem);
    const auto plan = planRun(3, 5, 3);
    driver->play(plan.startAndQuestions);
    std::vector<Step> steps = plan.drops;
    if (onStatements) {
        driver->play(plan.drops);
        QTRY_VERIFY(driver->isShown(Check1));
        steps = plan.statements;
    }
    driver->play({steps.begin(), steps.end() - 1});
    const Step last = steps.back();
    const Name timer = onStatements ? Timer2 : Timer1;
    // The last step's release goes to the window with no event loop in between
    // (QTest's release would run one): it arms the timer, and the window closes
    // before the timer can tick. The press holds the pointer, so the release is
    // the window's to take.
    const QPoint at = WindowDriver::centreOf(last.onto ? *last.onto : last.control);
    if (last.onto) {
        driver->press(WindowDriver::centreOf(last.control));
        QMouseEvent release(QEvent::MouseButtonRelease, at, driver->form().mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&driver->form(), &release);
    } else {
        // A box answers on its own signal: click it without the event loop.
        qobject_cast<QCheckBox*>(driver->form().widgetFor(last.control))->click();
    }
    QVERIFY(driver->model()[timer].Enabled);
    if (byTheWindowSystem) {
        QCloseEvent close;
        QApplication::sendEvent(driver->form().window()->windowHandle(), &close);
        QVERIFY(close.isAccepted());
    } else {
        driver->form().close();
    }
    QVERIFY(!driver->form().isVisible());
    QTest::qWait(50);
    QVERIFY(!driver->model()[onStatements ? Image2 : Label25].Visible);
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
