// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The whole quiz played with the keyboard alone: the markers of the design
// ("а)", "1)"...) as keys, a keyboard drag on the matching board, Tab and Space
// for the button and the boxes.
#include "model/Design.h"
#include "quiz/Routes.h"
#include "support/WindowDriver.h"
#include "ui/DragFeedback.h"
#include "ui/DropMark.h"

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

    void everyOptionTitleAndYearHasItsKey();
    void wholeQuizByKeyboard();
    void keysThatDoNothing();
    void keysOnTheBoard_data();
    void keysOnTheBoard();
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

// The keys find an option, a title or a year by the letter or digit that leads
// its caption before ")": a caption of the design that lost its lead, or shares
// it with another of its kind, would leave a control no key reaches.
void KeyboardTest::everyOptionTitleAndYearHasItsKey() {
    using zenni::model::Event;
    const auto leadOf = [](const std::string& caption) {
        const QString text = QString::fromStdString(caption);
        return text.size() > 1 && text[1] == u')' ? text.left(1) : QString();
    };
    const auto& router = zenni::quiz::router();
    QStringList titles, years;
    std::vector<QStringList> questions(3);
    for (const zenni::model::Control& c : zenni::model::design()) {
        const QString lead = leadOf(c.Caption);
        if (c.DragMode == zenni::model::Drag::Automatic) {
            QVERIFY2(lead.size() == 1 && lead[0].isDigit(), c.designName.data());
            titles << lead;
        } else if (router.handles(c.name, Event::DragDrop)) {
            QVERIFY2(lead.size() == 1 && lead[0].isLetter(), c.designName.data());
            years << lead;
        } else if (c.cls == zenni::model::ControlClass::Label &&
                   router.handles(c.name, Event::Click)) {
            QVERIFY2(lead.size() == 1 && lead[0].isLetter(), c.designName.data());
            // The design lists each question's three options together, in turn.
            for (QStringList& options : questions) {
                if (options.size() < 3) {
                    options << lead;
                    break;
                }
            }
        }
    }
    QCOMPARE(titles, (QStringList{"1", "2", "3", "4", "5"}));
    QCOMPARE(QSet<QString>(years.begin(), years.end()).size(), 5);
    for (const QStringList& options : questions) {
        QCOMPARE(QSet<QString>(options.begin(), options.end()), (QSet<QString>{"а", "б", "в"}));
    }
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
    // A mark moved says the title it is for, which its pick-up said before.
    driver->pressKey(Qt::Key_Up);
    QCOMPARE(mark()->accessibleName(), "Год: б)1921, для 1)\"Воспоминания\"");
    driver->pressKey(Qt::Key_Down);
    driver->pressKey(Qt::Key_Down);
    QCOMPARE(mark()->accessibleName(), "Год: а)1931, для 1)\"Воспоминания\"");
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

    // The statements: Tab to a box, Space to answer; the answer hands the focus
    // to the window, and Tab goes on to the next statement's first box.
    driver->pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Check1));
    driver->pressKey(Qt::Key_Space, " ");
    driver->pressKey(Qt::Key_Tab);
    driver->pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Check4));
    driver->pressKey(Qt::Key_Space, " ");
    driver->pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver->form().widgetFor(Check5));
    driver->pressKey(Qt::Key_Space, " ");
    QTRY_COMPARE(driver->textOf(Label29), "Ваш результат 4 баллов - Нормально");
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

// The board's keys as a player meets them: a digit while a title is held takes
// that title instead, as a click on it does; a year's letter drops whatever its
// case (Caps Lock, or Shift), as the questions' letters answer.
void KeyboardTest::keysOnTheBoard_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("verdict");

    // а)1931 is "Воспоминания"'s (1), not "Тихая заводь"'s (2).
    QTest::newRow("a digit while holding takes that title")
        << "21а" << Qt::KeyboardModifiers() << "Верно!";
    QTest::newRow("... and the title first held is put down")
        << "12а" << Qt::KeyboardModifiers() << "Неверно!";
    QTest::newRow("a capital letter, Caps Lock on") << "1А" << Qt::KeyboardModifiers() << "Верно!";
    QTest::newRow("a capital letter, with Shift")
        << "1А" << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Верно!";
    QTest::newRow("a small letter, with Shift held for nothing")
        << "1а" << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Верно!";
}

void KeyboardTest::keysOnTheBoard() {
    QFETCH(QString, typed);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, verdict);
    toMatchingBoard();
    for (const QChar character : typed) {
        // A Russian layout gives a letter the key code of its capital.
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key(character.toUpper().unicode()),
                            QString(character), character.isLetter() ? modifiers : Qt::NoModifier);
    }
    QCOMPARE(driver->textOf(Label23), verdict);
    QCOMPARE(driver->model()[Label24].Caption, "1");
    QVERIFY(!feedback()->isVisible());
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
