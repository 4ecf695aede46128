// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The whole quiz played with the keyboard alone: the markers of the design
// ("а)", "1)"...) as keys, a keyboard drag on the matching board, Tab and Space
// for the button and the boxes.
#include "support/WindowDriver.h"
#include "ui/DragFeedback.h"
#include "ui/KeyboardMark.h"

#include <QApplication>
#include <QtTest>

#include <memory>

using zenni::model::Name;
using zenni::testing::WindowDriver;
using enum Name;

namespace {

// A key as a Russian layout types it: Qt's key code for a Cyrillic letter is the
// code of its capital.
void typeLetter(QWindow* window, QChar letter) {
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(letter.toUpper().unicode()), QString(letter),
                        Qt::NoModifier);
}

void press(QWindow* window, Qt::Key key, const QString& text = {}) {
    QTest::sendKeyEvent(QTest::Click, window, key, text, Qt::NoModifier);
}

void typeDigit(QWindow* window, int digit) {
    press(window, Qt::Key(Qt::Key_0 + digit), QString::number(digit));
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        driver = std::make_unique<WindowDriver>();
        QVERIFY(QTest::qWaitForWindowActive(&driver->form()));
    }
    void cleanup() { driver.reset(); }

    void wholeQuizByKeyboard();
    void keysThatDoNothing();
    void latinLayout();

private:
    QWindow* window() const { return driver->handle(); }
    const zenni::ui::DragFeedback* feedback() const {
        return driver->form().findChild<zenni::ui::DragFeedback*>();
    }
    const zenni::ui::KeyboardMark* mark() const {
        return driver->form().findChild<zenni::ui::KeyboardMark*>();
    }
    void toMatchingBoard();

    std::unique_ptr<WindowDriver> driver;
};

void KeyboardTest::toMatchingBoard() {
    press(window(), Qt::Key_Space, " ");
    typeLetter(window(), u'в');
    typeLetter(window(), u'б');
    typeLetter(window(), u'в');
    QVERIFY(driver->isShown(Label18));
}

void KeyboardTest::wholeQuizByKeyboard() {
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Command1));
    press(window(), Qt::Key_Space, " ");
    QVERIFY(driver->isShown(Label3));

    typeLetter(window(), u'в'); // "в)Санкт – Петербурге , 1872"
    QCOMPARE(driver->textOf(Label23), "Правильно!");
    typeDigit(window(), 1); // the first row: "а)Елена Корвельская"
    QCOMPARE(driver->textOf(Label23), "Неправильно!");
    typeDigit(window(), 3); // the third row: "в)Париж"
    QCOMPARE(driver->textOf(Label23), "Правильно!");
    QCOMPARE(driver->model()[Label6].Caption, "2");

    // A title picked up and put down again: nothing raised.
    typeDigit(window(), 2);
    QVERIFY(feedback()->isVisible() && mark()->isVisible());
    QCOMPARE(feedback()->caption(), "2)\"Тихая заводь\"");
    QCOMPARE(feedback()->accessibleName(), "Взято: 2)\"Тихая заводь\"");
    press(window(), Qt::Key_Escape);
    QVERIFY(!feedback()->isVisible() && !mark()->isVisible());
    QCOMPARE(feedback()->accessibleName(), "Положено: 2)\"Тихая заводь\"");
    QCOMPARE(driver->model()[Label24].Caption, "0");

    // A wrong drop by letter: "Воспоминания" on в)1923.
    typeDigit(window(), 1);
    typeLetter(window(), u'в');
    QCOMPARE(driver->textOf(Label23), "Неверно!");
    QVERIFY(driver->isGreyed(Label18) && driver->isGreyed(Label15));
    QVERIFY(!feedback()->isVisible());

    // The mark skips the greyed year: it starts on д)1952, Up wraps to б)1921.
    typeDigit(window(), 1);
    QCOMPARE(mark()->accessibleName(), "Год: д)1952");
    QCOMPARE(mark()->geometry().center(), driver->form().widgetFor(Label21)->geometry().center());
    press(window(), Qt::Key_Up);
    QCOMPARE(mark()->accessibleName(), "Год: б)1921");
    press(window(), Qt::Key_Down);
    press(window(), Qt::Key_Down);
    QCOMPARE(mark()->accessibleName(), "Год: а)1931");
    press(window(), Qt::Key_Return); // "Воспоминания" on а)1931, right
    QCOMPARE(driver->textOf(Label23), "Верно!");

    typeDigit(window(), 4);
    typeLetter(window(), u'г');
    typeDigit(window(), 5);
    typeLetter(window(), u'д');
    typeDigit(window(), 2);
    press(window(), Qt::Key_Space, " "); // on the only year left, б)1921
    QCOMPARE(driver->model()[Label24].Caption, "5");
    QTRY_VERIFY(driver->isShown(Check1));

    // The statements: Tab to a box, Space to answer.
    press(window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Check1));
    press(window(), Qt::Key_Space, " ");
    press(window(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Check4));
    press(window(), Qt::Key_Space, " ");
    press(window(), Qt::Key_Space, " "); // focus went on to "Верно" of the third
    QTRY_COMPARE(driver->textOf(Label29), "Ваш результат 4 баллов - Нормально");
}

void KeyboardTest::keysThatDoNothing() {
    // On the start screen letters and digits mean nothing.
    typeLetter(window(), u'а');
    typeDigit(window(), 1);
    QVERIFY(driver->isShown(Command1));

    toMatchingBoard();
    // Letters of years with nothing picked up; digits with no title.
    typeLetter(window(), u'а');
    typeDigit(window(), 7);
    QCOMPARE(driver->model()[Label24].Caption, "0");
    QVERIFY(!feedback()->isVisible());

    typeDigit(window(), 3);
    typeLetter(window(), u'в'); // "Рысь" on в)1923: right; greys both
    QCOMPARE(driver->textOf(Label23), "Верно!");

    typeDigit(window(), 3); // the greyed title cannot be picked up
    QVERIFY(!feedback()->isVisible());
    typeDigit(window(), 1);
    typeLetter(window(), u'в'); // the greyed year takes no key: still held
    QVERIFY(feedback()->isVisible());
    QCOMPARE(driver->model()[Label24].Caption, "1");
    typeLetter(window(), u'ж'); // no such year
    QVERIFY(feedback()->isVisible());
    press(window(), Qt::Key_Escape);
    QVERIFY(!feedback()->isVisible());
    QCOMPARE(driver->model()[Label24].Caption, "1");

    // A mouse press puts a keyboard-held title down.
    typeDigit(window(), 2);
    driver->click(WindowDriver::at(1000, 3000));
    QVERIFY(!feedback()->isVisible());
    press(window(), Qt::Key_Return);
    QCOMPARE(driver->model()[Label24].Caption, "1");
}

void KeyboardTest::latinLayout() {
    press(window(), Qt::Key_Space, " ");
    // With a Latin layout the key of "в" types "d": no option has that marker.
    press(window(), Qt::Key_D, "d");
    QCOMPARE(driver->textOf(Label23), "");
    // Digits need no Cyrillic layout, on the keypad too.
    QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_3, QString("3"), Qt::KeypadModifier);
    QCOMPARE(driver->textOf(Label23), "Правильно!");
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
