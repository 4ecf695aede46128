// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The whole quiz played with the keyboard alone: the markers of the design
// ("а)", "1)"...) as keys, a keyboard drag on the matching board, Tab and Space
// for the button and the boxes.
#include "support/WindowDriver.h"
#include "ui/Accessibility.h"
#include "ui/Announcer.h"
#include "ui/DragFeedback.h"
#include "ui/DropMark.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <memory>

using zenni::model::Name;
using zenni::testing::WindowDriver;
using enum Name;

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        driver = std::make_unique<WindowDriver>();
        QVERIFY(QTest::qWaitForWindowActive(&driver->form()));
    }
    void cleanup() { driver.reset(); }

    void wholeQuizByKeyboard();
    void aScreenReaderIsToldEachStep();
    void aVerdictLeavesTheBoxWithTheFocus();
    void theScreenIsReadAgainAtWill();
    void holdingF5ReadsTheScreenOnce();
    void aScoreIsToldInWords_data();
    void aScoreIsToldInWords();
    void keysThatDoNothing();
    void latinLayout();

private:
    QWindow* window() const { return driver->handle(); }
    const zenni::ui::DragFeedback* feedback() const {
        return driver->form().findChild<zenni::ui::DragFeedback*>();
    }
    const zenni::ui::DropMark* mark() const {
        return driver->form().findChild<zenni::ui::DropMark*>();
    }
    void toMatchingBoard();

    std::unique_ptr<WindowDriver> driver;
};

void KeyboardTest::toMatchingBoard() {
    driver->pressKey(Qt::Key_Space, " ");
    driver->type(u'в');
    driver->type(u'б');
    driver->type(u'в');
    QVERIFY(driver->isShown(Label18));
}

void KeyboardTest::wholeQuizByKeyboard() {
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Command1));
    driver->pressKey(Qt::Key_Space, " ");
    QVERIFY(driver->isShown(Label3));

    driver->type(u'в'); // "в)Санкт – Петербурге , 1872"
    QCOMPARE(driver->textOf(Label23), "Правильно!");
    driver->type(u'1'); // the first row: "а)Елена Корвельская"
    QCOMPARE(driver->textOf(Label23), "Неправильно!");
    driver->type(u'3'); // the third row: "в)Париж"
    QCOMPARE(driver->textOf(Label23), "Правильно!");
    QCOMPARE(driver->model()[Label6].Caption, "2");

    // A title picked up and put down again: nothing raised.
    driver->type(u'2');
    QVERIFY(feedback()->isVisible() && mark()->isVisible());
    QCOMPARE(feedback()->caption(), "2)\"Тихая заводь\"");
    QCOMPARE(feedback()->accessibleName(), "Взято: 2)\"Тихая заводь\"");
    driver->pressKey(Qt::Key_Escape);
    QVERIFY(!feedback()->isVisible() && !mark()->isVisible());
    QCOMPARE(feedback()->accessibleName(), "Положено: 2)\"Тихая заводь\"");
    QCOMPARE(driver->model()[Label24].Caption, "0");

    // A wrong drop by letter: "Воспоминания" on в)1923.
    driver->type(u'1');
    driver->type(u'в');
    QCOMPARE(driver->textOf(Label23), "Неверно!");
    QVERIFY(driver->isGreyed(Label18) && driver->isGreyed(Label15));
    QVERIFY(!feedback()->isVisible());

    // The mark skips the greyed year: it starts on д)1952, Up wraps to б)1921.
    driver->type(u'1');
    QCOMPARE(mark()->accessibleName(), "Год: д)1952");
    QCOMPARE(mark()->geometry().center(), driver->form().widgetFor(Label21)->geometry().center());
    driver->pressKey(Qt::Key_Up);
    QCOMPARE(mark()->accessibleName(), "Год: б)1921");
    driver->pressKey(Qt::Key_Down);
    driver->pressKey(Qt::Key_Down);
    QCOMPARE(mark()->accessibleName(), "Год: а)1931");
    driver->pressKey(Qt::Key_Return); // "Воспоминания" on а)1931, right
    QCOMPARE(driver->textOf(Label23), "Верно!");

    driver->type(u'4');
    driver->type(u'г');
    driver->type(u'5');
    driver->type(u'д');
    driver->type(u'2');
    driver->pressKey(Qt::Key_Space, " "); // on the only year left, б)1921
    QCOMPARE(driver->model()[Label24].Caption, "5");
    QTRY_VERIFY(driver->isShown(Check1));

    // The statements: Tab to a box, Space to answer.
    driver->pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Check1));
    driver->pressKey(Qt::Key_Space, " ");
    driver->pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Check4));
    driver->pressKey(Qt::Key_Space, " ");
    driver->pressKey(Qt::Key_Space, " "); // focus went on to "Верно" of the third
    QTRY_COMPARE(driver->textOf(Label29), "Ваш результат 4 баллов - Нормально");
}

// What a blind player hears, told as one notice per step: the news of the step,
// one sentence a line, the verdict first.
void KeyboardTest::aScreenReaderIsToldEachStep() {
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
    QCOMPARE(driver->takeNotices(), Notices{"Год: д)1952."});
    driver->pressKey(Qt::Key_Escape);
    QCOMPARE(driver->takeNotices(), Notices{"Положено: 3)\"Рысь\"."});
    driver->type(u'3');
    driver->pressKey(Qt::Key_Return);
    QCOMPARE(driver->takeNotices(), (Notices{"Взято: 3)\"Рысь\".\nГод: в)1923.", "Верно!"}));
    for (const auto& [title, year] : {std::pair{u'1', u'а'}, {u'4', u'г'}, {u'5', u'д'}}) {
        driver->type(title);
        QCOMPARE(driver->takeNotices().size(), 1);
        driver->type(year);
        const QStringList drop = driver->takeNotices();
        QCOMPARE(drop.size(), 1);
        QCOMPARE(drop[0], "Верно!"); // each right drop is told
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
                      "конфеты с её именем."}));

    // The boxes speak for themselves when they take the focus. A screen reader
    // names the box the focus moves on to at once, before any notice: so an
    // answer's verdict comes at the head of that box's name, once, and the box
    // has its own name again when the focus leaves it.
    driver->pressKey(Qt::Key_Tab);
    QStringList namedWhenFocused;
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
            namedWhenFocused << (now ? now->accessibleName() : QString());
        });
    driver->pressKey(Qt::Key_Space, " ");
    QCOMPARE(driver->takeNotices(100), Notices{});
    driver->pressKey(Qt::Key_Space, " ");
    QCOMPARE(driver->takeNotices(100), Notices{});
    disconnect(watch);
    QCOMPARE(namedWhenFocused,
             (QStringList{"Правильно! Верно: Зэнни считала себя юмористкой",
                          "Неправильно! Верно: Рассказы Зэнни были настолько популярны, что даже "
                          "существовали духи и конфеты с её именем."}));
    QCOMPARE(driver->form().widgetFor(Check3)->accessibleName(),
             "Верно: Зэнни считала себя юмористкой");
    driver->pressKey(Qt::Key_Space, " ");
    QCOMPARE(driver->takeNotices(),
             Notices{"Правильно!\nВаш результат три целых восемь десятых баллов - "
                     "Нормально."});
}

// The verdict heads the next box's name only while that box holds the focus it
// was moved to: Tab away and back, and the box is named as ever.
void KeyboardTest::aVerdictLeavesTheBoxWithTheFocus() {
    toMatchingBoard();
    for (const auto& [title, year] :
         {std::pair{u'3', u'в'}, {u'1', u'а'}, {u'4', u'г'}, {u'5', u'д'}, {u'2', u'б'}}) {
        driver->type(title);
        driver->type(year);
    }
    QTRY_VERIFY(driver->isShown(Check1));
    QWidget* box = driver->form().widgetFor(Check3);
    const QString ownName = "Верно: Зэнни считала себя юмористкой";
    driver->pressKey(Qt::Key_Tab);
    driver->pressKey(Qt::Key_Space, " "); // "Верно" on the first statement: right
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->accessibleName(), "Правильно! " + ownName);

    QStringList namedWhenFocused;
    const QMetaObject::Connection watch =
        connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
            namedWhenFocused << (now ? now->accessibleName() : QString());
        });
    driver->pressKey(Qt::Key_Tab);
    QCOMPARE(box->accessibleName(), ownName);
    QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    disconnect(watch);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(namedWhenFocused, (QStringList{"Неверно: Зэнни считала себя юмористкой", ownName}));
}

// F5 reads the screen again: what it shows, the last verdict aside, with the
// titles and years still open and the statements answered so far.
void KeyboardTest::theScreenIsReadAgainAtWill() {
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
void KeyboardTest::holdingF5ReadsTheScreenOnce() {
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

void KeyboardTest::aScoreIsToldInWords_data() {
    // Speech servers split "3,6" at its comma, and voices then read "три шесть".
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("told");
    QTest::newRow("comma") << "Ваш результат 3,6 баллов"
                           << "Ваш результат три целых шесть десятых баллов";
    QTest::newRow("point") << "5.2"
                           << "пять целых две десятых";
    QTest::newRow("one, and one tenth") << "1,1 и 0,2"
                                        << "одна целая одна десятая и ноль целых две десятых";
    QTest::newRow("whole numbers and years stay") << "4 баллов, в 1920 году"
                                                  << "4 баллов, в 1920 году";
    QTest::newRow("a comma between words stays") << "Париж , 1868"
                                                 << "Париж , 1868";
}

void KeyboardTest::aScoreIsToldInWords() {
    QFETCH(QString, shown);
    QFETCH(QString, told);
    QCOMPARE(zenni::ui::spokenNumbers(shown), told);
}

void KeyboardTest::keysThatDoNothing() {
    // On the start screen letters and digits mean nothing.
    driver->type(u'а');
    driver->type(u'1');
    QVERIFY(driver->isShown(Command1));

    toMatchingBoard();
    // Letters of years with nothing picked up; digits with no title.
    driver->type(u'а');
    driver->type(u'7');
    QCOMPARE(driver->model()[Label24].Caption, "0");
    QVERIFY(!feedback()->isVisible());

    driver->type(u'3');
    driver->type(u'в'); // "Рысь" on в)1923: right; greys both
    QCOMPARE(driver->textOf(Label23), "Верно!");

    driver->type(u'3'); // the greyed title cannot be picked up
    QVERIFY(!feedback()->isVisible());
    driver->type(u'1');
    driver->type(u'в'); // the greyed year takes no key: still held
    QVERIFY(feedback()->isVisible());
    QCOMPARE(driver->model()[Label24].Caption, "1");
    driver->type(u'ж'); // no such year
    QVERIFY(feedback()->isVisible());
    driver->pressKey(Qt::Key_Escape);
    QVERIFY(!feedback()->isVisible());
    QCOMPARE(driver->model()[Label24].Caption, "1");

    // A mouse press puts a keyboard-held title down.
    driver->type(u'2');
    driver->click(WindowDriver::at(1000, 3000));
    QVERIFY(!feedback()->isVisible());
    driver->pressKey(Qt::Key_Return);
    QCOMPARE(driver->model()[Label24].Caption, "1");
}

void KeyboardTest::latinLayout() {
    driver->pressKey(Qt::Key_Space, " ");
    // With a Latin layout the key of "в" types "d": no option has that marker.
    driver->pressKey(Qt::Key_D, "d");
    QCOMPARE(driver->textOf(Label23), "");
    // Digits need no Cyrillic layout, on the keypad too.
    QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_3, QString("3"), Qt::KeypadModifier);
    QCOMPARE(driver->textOf(Label23), "Правильно!");
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
