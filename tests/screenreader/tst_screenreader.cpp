// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// What a screen reader meets in the window, read through the toolkit's own
// accessibility interfaces: the notices told at each step, the news in the name
// of the control the focus moves to, the screen read again with F5, the numbers
// in words, and each control's box on the screen. CTest runs it at 96, 144 and
// 192 dpi (QT_SCALE_FACTOR 1, 1.5 and 2), and ZENNI_SCALE tells the test which.
// Orca itself is heard in run-orca-test.sh beside this file, and the tree as
// AT-SPI hands it over in ../accessibility.
#include "support/RunPlan.h"
#include "support/WindowDriver.h"
#include "ui/SpokenWords.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <memory>
#include <tuple>

using zenni::model::Name;
using zenni::testing::planRun;
using zenni::testing::WindowDriver;
using enum Name;

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { scale = qEnvironmentVariable("ZENNI_SCALE", "1").toDouble(); }
    void init() {
        driver = std::make_unique<WindowDriver>();
        QVERIFY(QTest::qWaitForWindowActive(&driver->form()));
    }
    void cleanup() { driver.reset(); }

    // Told as the quiz is played.
    void aScreenReaderIsToldEachStep();
    void aVerdictLeavesTheBoxWithTheFocus();
    void aScreenReaderIsToldOfADrag();
    void aScoreIsToldInWords_data();
    void aScoreIsToldInWords();
    void theResultFitsFortyCells_data();
    void theResultFitsFortyCells();
    // Read again at will.
    void theScreenIsReadAgainAtWill();
    void holdingF5ReadsTheScreenOnce();
    // Found where it is drawn.
    void aScreenReaderFindsTheControlUnderThePointer();
    void aScreenReaderFindsEachControlWhereItIsDrawn();

private:
    QWindow* window() const { return driver->handle(); }
    void toMatchingBoardByKeys();
    void toMatchingBoardByMouse() { driver->play(planRun(3, 5, 3).startAndQuestions); }

    double scale = 1;
    std::unique_ptr<WindowDriver> driver;
};

void ScreenReaderTest::toMatchingBoardByKeys() {
    driver->pressKey(Qt::Key_Space, " ");
    driver->type(u'в');
    driver->type(u'б');
    driver->type(u'в');
    QVERIFY(driver->isShown(Label18));
}

// What a blind player hears, told as one notice per step: the news of the step,
// one sentence a line, the verdict first.
void ScreenReaderTest::aScreenReaderIsToldEachStep() {
    using Notices = QStringList;
    // «СТАРТ» hides, and the focus falls to the window, which a screen reader
    // names at once: so the window's name begins with the first question until
    // the next step.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&driver->form());
    driver->pressKey(Qt::Key_Space, " ");
    QCOMPARE(QApplication::focusWidget(), &driver->form());
    QCOMPARE(window->text(QAccessible::Name), "Вопрос первый: где и когда родилась Зэнни?\n"
                                              "а)Париж , 1868.\n"
                                              "б)Москва , 1876.\n"
                                              "в)Санкт – Петербурге , 1872.\n"
                                              "Клавиша F5 читает экран ещё раз.\n"
                                              "Викторина о жизни и творчестве Зэнни");
    QCOMPARE(driver->takeNotices(), Notices{});
    driver->type(u'в');
    QCOMPARE(window->text(QAccessible::Name), "Викторина о жизни и творчестве Зэнни");
    QCOMPARE(driver->takeNotices(), Notices{"Правильно!\n"
                                            "Вопрос второй: настоящее имя Зэнни -.\n"
                                            "а)Елена Корвельская.\n"
                                            "б)Надежда Корвельская.\n"
                                            "в)Мария Корвельская."});
    driver->type(u'2');
    QCOMPARE(driver->takeNotices(), Notices{"Правильно!\n" // the same verdict again
                                            "Вопрос третий: куда в 1920 году отъехала Зэнни?\n"
                                            "а)Киев.\n"
                                            "б)Константинополь.\n"
                                            "в)Париж."});
    driver->type(u'а');
    QCOMPARE(driver->takeNotices(), Notices{"Неправильно!\n"
                                            "Соотнесите дату написания и название произведения.\n"
                                            "1)\"Воспоминания\".\n"
                                            "2)\"Тихая заводь\".\n"
                                            "3)\"Рысь\".\n"
                                            "4)\"Всё о любви\".\n"
                                            "5)\"Земная радуга\".\n"
                                            "в)1923.\n"
                                            "д)1952.\n"
                                            "а)1931.\n"
                                            "г)1946.\n"
                                            "б)1921."});

    // The board: each pick-up, each move of the mark, each put-down and drop.
    driver->type(u'3');
    QCOMPARE(driver->takeNotices(), Notices{"Взято: 3)\"Рысь\".\nГод: в)1923."});
    driver->pressKey(Qt::Key_Down);
    QCOMPARE(driver->takeNotices(), Notices{"Год: д)1952, для 3)\"Рысь\"."});
    driver->pressKey(Qt::Key_Escape);
    QCOMPARE(
        driver->takeNotices(),
        Notices{
            "Положено: 3)\"Рысь\".\nОсталось: 1)\"Воспоминания\", 2)\"Тихая заводь\", 3)\"Рысь\", "
            "4)\"Всё о любви\", 5)\"Земная радуга\"."});
    driver->type(u'3');
    driver->pressKey(Qt::Key_Return);
    QCOMPARE(driver->takeNotices(), (Notices{"Взято: 3)\"Рысь\".\nГод: в)1923.",
                                             "Верно!\n3)\"Рысь\" – в)1923.\n"
                                             "Осталось: 1)\"Воспоминания\", 2)\"Тихая заводь\", "
                                             "4)\"Всё о любви\", 5)\"Земная радуга\"."}));
    // Each right drop is told, with the titles it leaves.
    for (const auto& [title, year, told] :
         {std::tuple{u'1', u'а',
                     "Верно!\n1)\"Воспоминания\" – а)1931.\n"
                     "Осталось: 2)\"Тихая заводь\", 4)\"Всё о любви\", 5)\"Земная радуга\"."},
          {u'4', u'г',
           "Верно!\n4)\"Всё о любви\" – г)1946.\nОсталось: 2)\"Тихая заводь\", 5)\"Земная "
           "радуга\"."},
          {u'5', u'д', "Верно!\n5)\"Земная радуга\" – д)1952.\nОсталось: 2)\"Тихая заводь\"."}}) {
        driver->type(title);
        QCOMPARE(driver->takeNotices().size(), 1);
        driver->type(year);
        QCOMPARE(driver->takeNotices(), Notices{told});
    }
    // The last drop: its verdict and the statements, which follow a moment later.
    driver->type(u'2');
    driver->type(u'б');
    QCOMPARE(driver->takeNotices(),
             (Notices{"Взято: 2)\"Тихая заводь\".\nГод: б)1921.",
                      "Верно!\n"
                      "Верны ли утверждения?\n"
                      "Любимый жанр Зэнни - миниатюра.\n"
                      "Зэнни считала себя юмористкой.\n"
                      "Рассказы Зэнни были настолько популярны, что даже существовали духи и "
                      "конфеты с её именем.\n"
                      "2)\"Тихая заводь\" – б)1921."}));

    // The boxes speak for themselves when they take the focus. An answer hands
    // the focus to the window, which a screen reader names at once: so its news
    // head the window's name, the verdict first, then the statement and the box
    // chosen, and no box is ever named with a verdict. Tab goes on to the next
    // statement's box, named as ever.
    QStringList namedWhenFocused;
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
            namedWhenFocused << (now ? QAccessible::queryAccessibleInterface(now)->text(
                                           QAccessible::Name)
                                     : QString());
        });
    for (int answer = 0; answer < 2; ++answer) {
        driver->pressKey(Qt::Key_Tab);
        driver->pressKey(Qt::Key_Space, " ");
        QCOMPARE(driver->takeNotices(100), Notices{});
    }
    disconnect(watch);
    QCOMPARE(namedWhenFocused,
             (QStringList{"Верно: Любимый жанр Зэнни - миниатюра",
                          "Правильно!\nОтвечено: Любимый жанр Зэнни - миниатюра.\n"
                          "Ваш ответ: Верно.\nВикторина о жизни и творчестве Зэнни",
                          "Верно: Зэнни считала себя юмористкой",
                          "Неправильно!\nОтвечено: Зэнни считала себя юмористкой.\n"
                          "Ваш ответ: Верно.\nВикторина о жизни и творчестве Зэнни"}));
    QCOMPARE(driver->form().widgetFor(Check3)->accessibleName(),
             "Верно: Зэнни считала себя юмористкой");
    // The last answer: the focus has no box to go to, and the verdict comes with
    // the result line, the grade first, then the statement and the box.
    driver->pressKey(Qt::Key_Tab);
    driver->pressKey(Qt::Key_Space, " ");
    QCOMPARE(driver->takeNotices(),
             Notices{"Правильно!\nНормально.\n3 и восемь десятых баллов.\n"
                     "Отвечено: Рассказы Зэнни были настолько популярны, что даже существовали "
                     "духи и конфеты с её именем.\nВаш ответ: Верно."});
}

// A box is named as ever whenever it takes the focus: the verdict of an answer
// stays with the window that took the focus from the answered box, until the
// next box takes it.
void ScreenReaderTest::aVerdictLeavesTheBoxWithTheFocus() {
    toMatchingBoardByKeys();
    for (const auto& [title, year] :
         {std::pair{u'3', u'в'}, {u'1', u'а'}, {u'4', u'г'}, {u'5', u'д'}, {u'2', u'б'}}) {
        driver->type(title);
        driver->type(year);
    }
    QTRY_VERIFY(driver->isShown(Check1));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&driver->form());
    driver->pressKey(Qt::Key_Tab);
    driver->pressKey(Qt::Key_Space, " "); // "Верно" on the first statement: right
    QCOMPARE(QApplication::focusWidget(), &driver->form());
    QVERIFY(frame->text(QAccessible::Name).startsWith("Правильно!\n"));

    QStringList namedWhenFocused;
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
            namedWhenFocused << (now ? now->accessibleName() : QString());
        });
    driver->pressKey(Qt::Key_Tab);
    QCOMPARE(frame->text(QAccessible::Name), "Викторина о жизни и творчестве Зэнни");
    driver->pressKey(Qt::Key_Tab);
    QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    disconnect(watch);
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Check3));
    QCOMPARE(namedWhenFocused, (QStringList{"Верно: Зэнни считала себя юмористкой",
                                            "Неверно: Зэнни считала себя юмористкой",
                                            "Верно: Зэнни считала себя юмористкой"}));
}

// F5 reads the screen again: what it shows, the last verdict aside, with the
// titles and years still open and the statements answered so far.
void ScreenReaderTest::theScreenIsReadAgainAtWill() {
    using Notices = QStringList;
    driver->pressKey(Qt::Key_F5);
    QCOMPARE(driver->takeNotices(),
             Notices{"Тест на знание биографии Зэнни.\nСТАРТ.\nКлавиша F5 читает экран ещё раз."});
    driver->pressKey(Qt::Key_Space, " ");
    driver->takeNotices();
    driver->pressKey(Qt::Key_F5);
    QCOMPARE(driver->takeNotices(), Notices{"Тест на знание биографии Зэнни.\n"
                                            "Вопрос первый: где и когда родилась Зэнни?\n"
                                            "а)Париж , 1868.\n"
                                            "б)Москва , 1876.\n"
                                            "в)Санкт – Петербурге , 1872."});

    driver->type(u'в');
    driver->type(u'б');
    driver->type(u'в');
    driver->type(u'3');
    driver->type(u'в'); // "Рысь" on в)1923
    driver->takeNotices();
    driver->pressKey(Qt::Key_F5);
    QCOMPARE(driver->takeNotices(), Notices{"Тест на знание биографии Зэнни.\n"
                                            "Соотнесите дату написания и название произведения.\n"
                                            "1)\"Воспоминания\".\n"
                                            "2)\"Тихая заводь\".\n"
                                            "4)\"Всё о любви\".\n"
                                            "5)\"Земная радуга\".\n"
                                            "д)1952.\n"
                                            "а)1931.\n"
                                            "г)1946.\n"
                                            "б)1921."});

    for (const auto& [title, year] :
         {std::pair{u'1', u'а'}, {u'4', u'г'}, {u'5', u'д'}, {u'2', u'б'}}) {
        driver->type(title);
        driver->type(year);
    }
    QTRY_VERIFY(driver->isShown(Check1));
    driver->pressKey(Qt::Key_Tab);
    driver->pressKey(Qt::Key_Space, " ");
    driver->takeNotices();
    driver->pressKey(Qt::Key_F5);
    QCOMPARE(driver->takeNotices(),
             Notices{"Тест на знание биографии Зэнни.\n"
                     "Верны ли утверждения?\n"
                     "Отвечено: Любимый жанр Зэнни - миниатюра.\n"
                     "Зэнни считала себя юмористкой.\n"
                     "Рассказы Зэнни были настолько популярны, что даже существовали духи и "
                     "конфеты с её именем."});
}

// A key held down repeats; each reading would cut the last one short, and the
// player would hear a stutter. Only a fresh press reads.
void ScreenReaderTest::holdingF5ReadsTheScreenOnce() {
    using Notices = QStringList;
    const Notices startScreen{
        "Тест на знание биографии Зэнни.\nСТАРТ.\nКлавиша F5 читает экран ещё раз."};
    QTest::simulateEvent(window(), true, Qt::Key_F5, Qt::NoModifier, {}, false);
    for (int repeat = 0; repeat < 5; ++repeat) {
        QTest::simulateEvent(window(), true, Qt::Key_F5, Qt::NoModifier, {}, true);
    }
    QTest::simulateEvent(window(), false, Qt::Key_F5, Qt::NoModifier, {}, false);
    QCOMPARE(driver->takeNotices(), startScreen);
    QCOMPARE(driver->takeNotices(500), Notices{});
    driver->pressKey(Qt::Key_F5);
    QCOMPARE(driver->takeNotices(), Notices{"Тест на знание биографии Зэнни.\nСТАРТ."});
}

void ScreenReaderTest::aScoreIsToldInWords_data() {
    // A screen reader that speaks punctuation says "3 запятая 6"; speech servers
    // split "3,6" at its comma, and voices then read "три шесть".
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("told");
    QTest::newRow("comma") << "Ваш результат 3,6 баллов"
                           << "Ваш результат 3 и шесть десятых баллов";
    QTest::newRow("point") << "5.2"
                           << "5 и две десятых";
    QTest::newRow("one, and one tenth") << "1,1 и 0,2"
                                        << "1 и одна десятая и 0 и две десятых";
    QTest::newRow("whole numbers and years stay") << "4 баллов, в 1920 году"
                                                  << "4 баллов, в 1920 году";
    QTest::newRow("a comma between words stays") << "Париж , 1868"
                                                 << "Париж , 1868";
}

void ScreenReaderTest::aScoreIsToldInWords() {
    QFETCH(QString, shown);
    QFETCH(QString, told);
    QCOMPARE(zenni::ui::spokenNumbers(shown), told);
}

// A braille display of 40 cells shows the last answer's news a window at a
// time: its first window holds the verdict, the grade and the score, the
// longest of each together among them (the score up to its tenths' word).
void ScreenReaderTest::theResultFitsFortyCells_data() {
    QTest::addColumn<int>("rightQuestions");
    QTest::addColumn<int>("rightMatches");
    QTest::addColumn<int>("rightStatements"); // the last answered is right only if all are
    QTest::addColumn<QStringList>("inFirstCells");
    QTest::newRow("perfect") << 3 << 5 << 3 << QStringList{"Правильно!", "ПРЕВОСХОДНО!", "5 и две"};
    QTest::newRow("great") << 3 << 4 << 2 << QStringList{"Неправильно!", "ОТЛИЧНО!", "4 и шесть"};
    QTest::newRow("normal") << 2 << 3 << 3 << QStringList{"Правильно!", "Нормально", "3 и восемь"};
    QTest::newRow("below average")
        << 2 << 4 << 0 << QStringList{"Неправильно!", "Ниже среднего", "2 и восемь"};
    QTest::newRow("poor") << 1 << 2 << 0 << QStringList{"Неправильно!", "Плохо", "1 и четыре"};
    QTest::newRow("whole") << 1 << 5 << 0 << QStringList{"Неправильно!", "Плохо", "2 баллов"};
}

void ScreenReaderTest::theResultFitsFortyCells() {
    QFETCH(int, rightQuestions);
    QFETCH(int, rightMatches);
    QFETCH(int, rightStatements);
    QFETCH(QStringList, inFirstCells);
    const zenni::testing::RunPlan plan = planRun(rightQuestions, rightMatches, rightStatements);
    driver->play(plan.startAndQuestions);
    driver->play(plan.drops);
    QTRY_VERIFY(driver->isShown(Check1));
    driver->play(plan.statements);
    const QStringList notices = driver->takeNotices();
    QVERIFY(!notices.isEmpty());
    const QString firstCells = notices.last().left(40);
    qsizetype at = 0;
    for (const QString& text : inFirstCells) {
        at = firstCells.indexOf(text, at);
        QVERIFY2(at >= 0, qPrintable(text + " not in the first 40 cells: " + firstCells));
        at += text.size();
    }
}

void ScreenReaderTest::aScreenReaderIsToldOfADrag() {
    toMatchingBoardByMouse();
    (void)driver->takeNotices();
    driver->press(WindowDriver::centreOf(Label15)); // "Рысь"
    QCOMPARE(driver->takeNotices(), QStringList{"Взято: 3)\"Рысь\"."});
    // Each year the title comes over is told once, however long it stays there.
    driver->moveTo(WindowDriver::centreOf(Label21));
    driver->moveTo(WindowDriver::centreOf(Label21) + QPoint(4, 2));
    QCOMPARE(driver->takeNotices(), QStringList{"Год: д)1952, для 3)\"Рысь\"."});
    driver->moveTo(WindowDriver::at(1000, 3000)); // off every year: nothing to tell
    QCOMPARE(driver->takeNotices(100), QStringList{});
    driver->moveTo(WindowDriver::centreOf(Label18));
    driver->release(WindowDriver::centreOf(Label18));
    QCOMPARE(driver->takeNotices(),
             (QStringList{"Год: в)1923, для 3)\"Рысь\".",
                          "Верно!\n3)\"Рысь\" – в)1923.\nОсталось: 1)\"Воспоминания\", 2)\"Тихая "
                          "заводь\", 4)\"Всё о любви\", 5)\"Земная радуга\"."}));

    // A greyed title is not picked up: nothing to tell.
    driver->press(WindowDriver::centreOf(Label15));
    driver->release(WindowDriver::centreOf(Label15));
    QCOMPARE(driver->takeNotices(100), QStringList{});
}

void ScreenReaderTest::aScreenReaderFindsTheControlUnderThePointer() {
    // What a screen reader's mouse review asks: which control lies at a point of
    // the screen. The title's box reaches over the start button and the first row
    // of options; they lie above it, as the pointer finds them.
    const QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&driver->form());
    const auto controlAt = [&](const QPoint& point) -> QObject* {
        // in screen pixels, as a screen reader asks
        const QPoint global = driver->form().mapToGlobal(point) * scale;
        const QAccessibleInterface* found = window->childAt(global.x(), global.y());
        return found ? found->object() : nullptr;
    };
    QCOMPARE(controlAt(WindowDriver::centreOf(Command1)), driver->form().widgetFor(Command1));
    driver->click(WindowDriver::centreOf(Command1));
    // The top strip of а)Париж , 1868, where the title's box lies beneath it.
    const QPoint option = WindowDriver::at(3840 + 200, 1800 + 60);
    QCOMPARE(controlAt(option), driver->form().widgetFor(Label3));
    // Hidden now: the start button is found no more where it stood.
    QVERIFY(controlAt(WindowDriver::centreOf(Command1)) != driver->form().widgetFor(Command1));
}

// What a magnifier and a screen reader's mouse review are told of each control:
// its box on the screen in device pixels, cut to the window, and the control
// itself at the centre of that box.
void ScreenReaderTest::aScreenReaderFindsEachControlWhereItIsDrawn() {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&driver->form());
    const QRect window(driver->form().mapToGlobal(QPoint(0, 0)), driver->form().size());
    const auto inDevicePixels = [&](const QRect& logical) {
        return QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale).toRect();
    };
    QCOMPARE(frame->rect(), inDevicePixels(window));
    // Each control's box, and at its centre the control itself, or the one drawn over it.
    const auto check = [&](std::initializer_list<std::pair<Name, Name>> controls) {
        for (const auto& [name, atCentre] : controls) {
            QWidget* widget = driver->form().widgetFor(name);
            const QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
            QCOMPARE(
                control->rect(),
                inDevicePixels(
                    QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).intersected(window)));
            const QPoint centre = control->rect().center();
            QCOMPARE(frame->childAt(centre.x(), centre.y()),
                     QAccessible::queryAccessibleInterface(driver->form().widgetFor(atCentre)));
        }
    };
    check({{Command1, Command1}, {Label1, Command1}, {Image1, Image1}, {Label30, Label30}});
    driver->pressKey(Qt::Key_Space, " ");
    check({{Label2, Label2}, {Label3, Label3}, {Label4, Label4}, {Label5, Label5}});
    // The question's label runs past the window's right edge: its box stops there.
    const QAccessibleInterface* question =
        QAccessible::queryAccessibleInterface(driver->form().widgetFor(Label2));
    QCOMPARE(question->rect().right(), frame->rect().right());
}

QTEST_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
