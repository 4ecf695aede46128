// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The plays that tests/web/chromium_player.py makes in a browser, each
// headed "play NAME", one line a move: "click X Y" and "drag X Y X2 Y2" in
// window pixels at the design's coordinates, "key NAME", and "screen NAME"
// where the window must look as the reference of that name in
// tests/ui/screens. The pointer's play is tst_screens' (every answer right but
// one drop, so that the board shows both verdicts); then a mixed play by keys,
// a perfect one, and a perfect one by the pointer.
//
// Each move is also played on the desktop window, and what a screen reader
// then gets of it follows the move, in lines of tab-separated fields, to be
// found the same in the browser:
//   "control ROLE NAME DISABLED X Y W H"  each control shown, in the browser's
//                        role names, "disabled" or "-", and its box in the window;
//   "focus ROLE NAME"    the control, the window ("application") or the notice
//                        ("notice") with the focus;
//   "heard TEXT"         each notice told, in order ("\n" standing for a new line).
// Run under the offscreen platform, where a step's news go in the window's name
// when it takes the focus, as on a desktop; in the page they are a notice that
// takes the focus instead, which is what is printed.
//   web_plan
#include "support/RunPlan.h"
#include "support/WindowDriver.h"
#include "ui/Announcer.h"
#include "ui/ControlWidgets.h"
#include "ui/Notice.h"

#include <QAccessible>
#include <QApplication>

#include <cstdio>
#include <map>
#include <utility>

using zenni::testing::planRun;
using zenni::testing::RunPlan;
using zenni::testing::Step;
using zenni::testing::WindowDriver;

namespace {

// What a browser's screen reader should meet for each kind of control: the
// start button and the captions that a click plays buttons, the boxes check
// boxes, the other captions text, the pictures and the drawn lines images.
const char* browserRole(const QAccessibleInterface& control) {
    switch (control.role()) {
    case QAccessible::Button:
        return "button";
    case QAccessible::CheckBox:
        return "checkbox";
    case QAccessible::StaticText: {
        const auto* label = qobject_cast<const QWidget*>(control.object());
        return label && zenni::ui::isPressable(*label) ? "button" : "StaticText";
    }
    default:
        return "image";
    }
}

std::string oneLine(const QString& text) {
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")).toStdString();
}

void printHearing(WindowDriver& driver) {
    QStringList heard = driver.takeNotices();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&driver.form());
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* control = window->child(i);
        // (A label with no caption has nothing to read.)
        if (control && !control->state().invisible &&
            !(control->role() == QAccessible::StaticText &&
              control->text(QAccessible::Name).trimmed().isEmpty())) {
            const auto* widget = qobject_cast<const QWidget*>(control->object());
            const QRect box(widget->mapTo(&driver.form(), QPoint()), widget->size());
            std::printf("control\t%s\t%s\t%s\t%d %d %d %d\n", browserRole(*control),
                        oneLine(control->text(QAccessible::Name)).c_str(),
                        control->state().disabled ? "disabled" : "-", box.x(), box.y(), box.width(),
                        box.height());
        }
    }
    // The news in the window's name come before its own name.
    const QString ownName = driver.form().accessibleName();
    const QString named = window->text(QAccessible::Name);
    const QString newsInName = named == ownName ? QString() : named.chopped(ownName.size() + 1);
    const QObjectList notices = zenni::ui::Announcer::noticesIn(driver.form());
    const bool noticeHoldsTheFocus =
        !notices.isEmpty() &&
        static_cast<const zenni::ui::Notice*>(notices.last())->holdsTheFocus();
    QWidget* focused = QApplication::focusWidget();
    if (!newsInName.isEmpty()) {
        heard.prepend(newsInName);
        std::printf("focus\tnotice\t%s\n", oneLine(newsInName).c_str());
    } else if (noticeHoldsTheFocus) {
        const auto* notice = static_cast<const zenni::ui::Notice*>(notices.last());
        std::printf("focus\tnotice\t%s\n", oneLine(notice->text()).c_str());
    } else if (!focused || focused == &driver.form()) {
        std::printf("focus\tapplication\t%s\n", oneLine(named).c_str());
    } else {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(focused);
        std::printf("focus\t%s\t%s\n", browserRole(*control),
                    oneLine(control->text(QAccessible::Name)).c_str());
    }
    for (const QString& notice : heard) {
        std::printf("heard\t%s\n", oneLine(notice).c_str());
    }
}

void play(WindowDriver& driver, const Step& step) {
    const QPoint from = WindowDriver::centreOf(step.control);
    if (step.onto) {
        const QPoint onto = WindowDriver::centreOf(*step.onto);
        std::printf("drag %d %d %d %d\n", from.x(), from.y(), onto.x(), onto.y());
    } else {
        std::printf("click %d %d\n", from.x(), from.y());
    }
    driver.play(step);
    printHearing(driver);
}

// A play by keys alone: each key as the browser test names it, and the
// screen it must then show, where a reference has it (the references of the
// board's drops are of the mouse's drops, and the keys leave a box with the
// focus).
struct Key {
    const char* name;
    const char* shows = nullptr;
};

// Every question right, one wrong drop (a title by its number, a year by its
// letter or by the arrows), the statements by Tab and Space (an answer hands the
// focus to the window, and Tab goes on), as the keyboard test of the window plays.
const Key kMixedKeys[] = {
    {"space", "question1"},
    {"в", "question2"},
    {"б"},
    {"в", "board"},
    {"1"},
    {"в"},
    {"1"},
    {"ArrowUp"},
    {"ArrowDown"},
    {"ArrowDown"},
    {"Enter"},
    {"4"},
    {"г"},
    {"5"},
    {"д"},
    {"2"},
    {"space", "statements"},
    {"Tab"},
    {"space"},
    {"Tab"},
    {"Tab"},
    {"space"},
    {"Tab"},
    {"space", "result"},
};
// Every answer right, each title by its number onto its year by its letter:
// the score has a fraction, written with the language's separator.
const Key kPerfectKeys[] = {
    {"space", "question1"},
    {"в", "question2"},
    {"б"},
    {"в", "board"},
    {"1"},
    {"а"},
    {"2"},
    {"б"},
    {"3"},
    {"в"},
    {"4"},
    {"г"},
    {"5"},
    {"д", "statements"},
    {"Tab"},
    {"space"},
    {"Tab"},
    {"Tab"},
    {"space"},
    {"Tab"},
    {"space", "result-perfect"},
};

void press(WindowDriver& driver, const Key& key) {
    std::printf("key %s\n", key.name);
    const QString name = QString::fromUtf8(key.name);
    static const std::map<QString, std::pair<Qt::Key, QString>> named = {
        {QStringLiteral("space"), {Qt::Key_Space, QStringLiteral(" ")}},
        {QStringLiteral("Tab"), {Qt::Key_Tab, QStringLiteral("\t")}},
        {QStringLiteral("Enter"), {Qt::Key_Return, QStringLiteral("\r")}},
        {QStringLiteral("ArrowUp"), {Qt::Key_Up, QString()}},
        {QStringLiteral("ArrowDown"), {Qt::Key_Down, QString()}},
    };
    if (const auto it = named.find(name); it != named.end()) {
        driver.pressKey(it->second.first, it->second.second);
    } else {
        driver.type(name.front());
    }
    printHearing(driver);
    if (key.shows) {
        std::printf("screen %s\n", key.shows);
    }
}

template <std::size_t N> void playKeys(const char* play, const Key (&keys)[N]) {
    WindowDriver driver;
    std::printf("play %s\nscreen start\n", play);
    printHearing(driver);
    for (const Key& key : keys) {
        press(driver, key);
    }
}

// The screens of a play by the pointer that only some plays have references
// for: the board after two drops and the statements after one answer (shown
// only where some answer was wrong), and the result.
struct PointerScreens {
    const char* afterTwoDrops;
    const char* afterOneStatement;
    const char* result;
};

void playByPointer(const char* name, const RunPlan& plan, const PointerScreens& screens) {
    WindowDriver driver;
    // (The reference of the third question shows a wrong answer's verdict.)
    const char* const afterClicks[] = {"question1", "question2", nullptr, "board"};
    std::printf("play %s\nscreen start\n", name);
    printHearing(driver);
    for (std::size_t i = 0; i < plan.startAndQuestions.size(); ++i) {
        play(driver, plan.startAndQuestions[i]);
        if (afterClicks[i]) {
            std::printf("screen %s\n", afterClicks[i]);
        }
    }
    for (std::size_t i = 0; i < plan.drops.size(); ++i) {
        play(driver, plan.drops[i]);
        if (i == 1 && screens.afterTwoDrops) {
            std::printf("screen %s\n", screens.afterTwoDrops);
        }
    }
    std::printf("screen statements\n");
    for (std::size_t i = 0; i < plan.statements.size(); ++i) {
        play(driver, plan.statements[i]);
        if (i == 0 && screens.afterOneStatement) {
            std::printf("screen %s\n", screens.afterOneStatement);
        }
    }
    std::printf("screen %s\n", screens.result);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    playByPointer("pointer", planRun(3, 4, 3),
                  {"board-two-drops", "statements-one-answered", "result"});
    playKeys("keys", kMixedKeys);
    playKeys("perfect-keys", kPerfectKeys);
    // Every answer right by the pointer, each title dragged onto its year, for
    // the browser's small screens.
    playByPointer("perfect-pointer", planRun(3, 5, 3), {nullptr, nullptr, "result-perfect"});
    return 0;
}
