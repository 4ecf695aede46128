// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/HeadlessPlayer.h"
#include "support/RunPlan.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <vector>

using zenni::model::Name;
using zenni::testing::HeadlessPlayer;
using zenni::testing::kBoard;
using zenni::testing::planRun;
using enum Name;

namespace {

// Captions come from the player as std::string, while the expected values are Cyrillic literals.
// Converting from UTF-8 to QString lets QCOMPARE compare like with like and print readable text
// when they differ.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Each plays its steps and says whether every one reached a handler; the tests
// check that, so that a run stops at the first step that went nowhere.
[[nodiscard]] bool play(HeadlessPlayer& player, const std::vector<zenni::testing::Step>& steps) {
    // The predicate does the playing: all_of performs a step by evaluating it, and the first false
    // ends the run with the player left in the state it had reached. An empty list counts as
    // success.
    return std::ranges::all_of(steps, [&](const auto& step) { return player.play(step); });
}

// Plans a whole run but plays just its opening part, so the 5 and 3 are fillers here. That part
// includes the start click, so it needs a player still on its first screen.
[[nodiscard]] bool answerQuestions(HeadlessPlayer& player, int right) {
    return play(player, planRun(right, 5, 3).startAndQuestions);
}

// Needs the matching board on screen, so it follows the questions. After the fifth drop the
// statements appear only once the caller ticks the timer.
[[nodiscard]] bool matchTitles(HeadlessPlayer& player, int right) {
    return play(player, planRun(3, right, 3).drops);
}

// Needs the statements on screen, so the tick after the last drop must come first. The order array
// holds indexes 0 to 2 and sets the sequence in which the three statements are answered.
[[nodiscard]] bool answerStatements(HeadlessPlayer& player, int right, std::array<int, 3> order) {
    return play(player, planRun(3, 5, right, order).statements);
}

} // namespace

// Plays the quiz through HeadlessPlayer and checks captions, visible controls and timers after the
// steps. Qt Test calls the slots in declaration order and runs a slot's _data partner first to
// fill its table. Every test builds its own player, so no state passes between them. A full run
// goes questions, drops, tick, statements, tick, since both later screens wait for a timer.
class QuizRunTest : public QObject {
    Q_OBJECT

private slots:
    void screensFollowInOrder();
    void gradedRuns_data();
    void gradedRuns();
    void answeredControlsDoNotAnswerAgain();
    void matchingBoard_data();
    void matchingBoard();
    void wrongDropRevealsTheYearsOwnTitle();
    void timersTickOncePerArmingAndOnlyAfterTheHandler();
    void anyOrderOfStatementsEndsOnTheThird_data();
    void anyOrderOfStatementsEndsOnTheThird();
};

void QuizRunTest::screensFollowInOrder() {
    HeadlessPlayer player;
    using V = std::vector<Name>;
    // The vectors are compared element by element, so these lists fix the order of the shown
    // controls as well as which ones are shown.
    QCOMPARE(player.shownControls(), (V{Label1, Command1, Image1, Label23, Label29, Label30}));

    player.click(Command1);
    QCOMPARE(player.shownControls(),
             (V{Label1, Label2, Label23, Label29, Label30, Label3, Label4, Label5}));
    QCOMPARE(text(player.caption(Label2)), "Вопрос первый: где и когда родилась Зэнни?");
    // Label23 counts as shown even while its caption is empty, which is why it is already in the
    // list above before any verdict exists.
    QCOMPARE(text(player.caption(Label23)), "");

    player.click(Label5);
    QCOMPARE(player.shownControls(),
             (V{Label1, Label2, Label23, Label29, Label30, Label9, Label7, Label8}));
    QCOMPARE(text(player.caption(Label2)), "Вопрос второй: настоящее имя Зэнни -  ");
    QCOMPARE(text(player.caption(Label23)), "Правильно!");
    QCOMPARE(text(player.caption(Label6)), "1");

    player.click(Label9);
    QCOMPARE(player.shownControls(),
             (V{Label1, Label2, Label23, Label29, Label30, Label12, Label10, Label11}));
    QCOMPARE(text(player.caption(Label2)), "Вопрос третий: куда в 1920 году отъехала Зэнни?");
    QCOMPARE(text(player.caption(Label23)), "Неправильно!");
    // A wrong answer moves the quiz on and leaves the score as it was.
    QCOMPARE(text(player.caption(Label6)), "1");

    player.click(Label11);
    QCOMPARE(player.shownControls(),
             (V{Label1, Label2, Label23, Label29, Label30, Label13, Label14, Label15, Label17,
                Label16, Label18, Label21, Label19, Label20, Label22}));
    QCOMPARE(text(player.caption(Label2)), "Соотнесите дату написания и название произведения");
    QCOMPARE(text(player.caption(Label23)), "Правильно!");

    QVERIFY(matchTitles(player, 5));
    // The fifth drop arms a timer and does not change the screen itself; without this tick the
    // board would still be showing.
    QCOMPARE(player.tickDueTimers(), 1);
    QCOMPARE(player.shownControls(), (V{Label1, Label2, Label23, Label29, Label30, Label25, Label26,
                                        Label27, Check1, Check2, Check3, Check4, Check5, Check6}));
    QCOMPARE(text(player.caption(Label2)), "Верны ли утверждения?");
    QCOMPARE(text(player.caption(Label23)), "Верно!");

    QVERIFY(answerStatements(player, 3, {0, 1, 2}));
    QCOMPARE(player.tickDueTimers(), 1);
    QCOMPARE(player.shownControls(), (V{Label1, Label2, Label29, Label30, Image2}));
    QCOMPARE(text(player.caption(Label2)), "");
    // Two right questions give 2, five right drops add 5 × 0,2 = 1, and three right statements add
    // 3 × 0,4 = 1,2, which makes 4,2.
    QCOMPARE(text(player.caption(Label29)), "Ваш результат 4,2 баллов - ОТЛИЧНО!");
}

void QuizRunTest::gradedRuns_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("rightQuestions");
    QTest::addColumn<int>("rightMatches");
    QTest::addColumn<int>("rightStatements");
    QTest::addColumn<QString>("resultLine");

    struct Row {
        const char* name;
        int questions, matches, statements;
        // The # marks where the decimal separator goes; whole scores have none and read the same
        // under both separators.
        const char* score;
        const char* suffix;
    };
    // Score = questions × 1 + matches × 0.2 + statements × 0.4. For example 3, 4, 1 gives 3 + 0.8
    // + 0.4 = 4.2. Rows that land exactly on 5, 4, 3, 2 and 1 pin down which band owns the
    // boundary: 5 is still ОТЛИЧНО, while 4 is already Нормально.
    const Row rows[] = {
        {"perfect", 3, 5, 3, "5#2", " - ПРЕВОСХОДНО!"},
        {"5 is the top of ОТЛИЧНО", 3, 4, 3, "5", " - ОТЛИЧНО!"},
        {"4.8", 3, 3, 3, "4#8", " - ОТЛИЧНО!"},
        {"4.2", 3, 4, 1, "4#2", " - ОТЛИЧНО!"},
        {"4 takes the later band", 3, 5, 0, "4", " - Нормально"},
        {"3.6", 3, 3, 0, "3#6", " - Нормально"},
        {"3 takes the later band", 2, 5, 0, "3", " - Ниже среднего"},
        {"2 takes the later band", 1, 5, 0, "2", " - Плохо"},
        {"1.4", 1, 2, 0, "1#4", " - Плохо"},
        {"1 is in the lowest band", 0, 5, 0, "1", " - Плохо"},
        {"0.8 is in the lowest band, which starts at 0", 0, 2, 1, "0#8", " - Плохо"},
        {"0.2 is the lowest score", 0, 1, 0, "0#2", " - Плохо"},
    };
    // The whole table runs once per separator, and the separator in the row's name keeps the two
    // sets apart in the test output.
    for (const QString separator : {",", "."}) {
        for (const Row& row : rows) {
            const QString score = QString(row.score).replace('#', separator);
            QTest::addRow("%s [%s]", row.name, qPrintable(separator))
                << separator << row.questions << row.matches << row.statements
                << QString("Ваш результат %1 баллов%2").arg(score, row.suffix);
        }
    }
}

void QuizRunTest::gradedRuns() {
    QFETCH(QString, separator);
    QFETCH(int, rightQuestions);
    QFETCH(int, rightMatches);
    QFETCH(int, rightStatements);
    QFETCH(QString, resultLine);

    HeadlessPlayer player(separator.toStdString());
    QVERIFY(answerQuestions(player, rightQuestions));
    QVERIFY(matchTitles(player, rightMatches));
    QCOMPARE(player.tickDueTimers(), 1);
    // Starts with the third statement, so the grade is also reached when the answers do not run
    // from top to bottom.
    QVERIFY(answerStatements(player, rightStatements, {2, 0, 1}));
    QCOMPARE(player.tickDueTimers(), 1);
    QCOMPARE(text(player.caption(Label29)), resultLine);
    // On the final screen the result and its picture are visible and the verdict label is gone.
    QVERIFY(player.isShown(Label29) && player.isShown(Image2) && !player.isShown(Label23));
}

void QuizRunTest::answeredControlsDoNotAnswerAgain() {
    HeadlessPlayer player;
    // click returns whether a handler ran, so a refused click is a false result and not an error.
    QVERIFY(!player.click(Label3)); // an option before the start
    QVERIFY(player.click(Command1));
    QVERIFY(!player.click(Command1));
    QVERIFY(player.click(Label5));
    QVERIFY(!player.click(Label5)); // question 1 is gone; its row now holds question 2
    QVERIFY(!player.click(Label4));
    QCOMPARE(text(player.caption(Label6)), "1");

    // Clicks on labels and pictures that have no handler do nothing.
    for (const Name inert : {Label1, Label2, Label23, Label29, Label30, Image1}) {
        QVERIFY(!player.click(inert));
    }

    QVERIFY(player.click(Label9));
    QVERIFY(player.click(Label12));
    QVERIFY(!player.click(Label7)); // the right option of an answered question
    // Label9 and Label12 were both wrong, so the 1 from the first question stands, and the late
    // click on Label7 adds nothing.
    QCOMPARE(text(player.caption(Label6)), "1");
}

// Three right questions bring the score to 3 before the drag, so a right drop gives 3,2. The board
// says Верно! or Неверно!, whereas the questions say Правильно!, so a verdict still reading
// Правильно! shows that a refused drag changed nothing.
void QuizRunTest::matchingBoard_data() {
    QTest::addColumn<Name>("title");
    QTest::addColumn<Name>("onto");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("Рысь on в)1923 is right") << Label15 << Label18 << true << "3,2"
                                             << "Верно!";
    QTest::newRow("Воспоминания on в)1923 is wrong") << Label13 << Label18 << true << "3"
                                                     << "Неверно!";
    QTest::newRow("on another title") << Label13 << Label14 << false << "3"
                                      << "Правильно!";
    QTest::newRow("on itself") << Label13 << Label13 << false << "3"
                               << "Правильно!";
    QTest::newRow("on the question label") << Label13 << Label2 << false << "3"
                                           << "Правильно!";
    QTest::newRow("a year dragged onto a year") << Label19 << Label18 << false << "3"
                                                << "Правильно!";
}

void QuizRunTest::matchingBoard() {
    QFETCH(Name, title);
    QFETCH(Name, onto);
    QFETCH(bool, dropped);
    QFETCH(QString, score);
    QFETCH(QString, verdict);

    HeadlessPlayer player;
    QVERIFY(answerQuestions(player, 3));
    QCOMPARE(player.drag(title, onto), dropped);
    QCOMPARE(text(player.caption(Label6)), score);
    QCOMPARE(text(player.caption(Label23)), verdict);
    // Label24 counts drops taken, right or wrong.
    QCOMPARE(text(player.caption(Label24)), dropped ? "1" : "0");
    // Both rows that drop land on Label18, and Line2 appears for either title: the line goes with
    // the year, not with the title dropped. A new row that drops on another year would not fit
    // this check.
    QCOMPARE(player.isShown(Line2), dropped);
}

void QuizRunTest::wrongDropRevealsTheYearsOwnTitle() {
    HeadlessPlayer player;
    QVERIFY(answerQuestions(player, 3));
    const auto& w = player.model();

    QVERIFY(player.drag(Label13, Label18)); // Воспоминания on в)1923
    QVERIFY(!w[Label18].Enabled);
    QVERIFY(!w[Label15].Enabled); // Рысь, the title of в)1923, is greyed...
    QVERIFY(w[Label13].Enabled);  // ...and the dropped one can be used again
    QVERIFY(player.isShown(Line2));

    QVERIFY(!player.drag(Label14, Label18)); // a greyed year takes no drop
    QVERIFY(!player.drag(Label15, Label19)); // a greyed title cannot be dragged
    // The two refused drags leave the drop count at 1.
    QCOMPARE(text(player.caption(Label24)), "1");

    // The wrong drop cost no points, so this right one takes the score from 3 to 3,2.
    QVERIFY(player.drag(Label13, Label19)); // Воспоминания on а)1931 still scores
    QCOMPARE(text(player.caption(Label6)), "3,2");
    QCOMPARE(text(player.caption(Label23)), "Верно!");
}

void QuizRunTest::timersTickOncePerArmingAndOnlyAfterTheHandler() {
    HeadlessPlayer player;
    QVERIFY(answerQuestions(player, 3));
    QCOMPARE(player.tickDueTimers(), 0);

    // The first four drops must leave the timer unarmed; the fifth, played separately below, arms
    // it.
    for (int k = 0; k < 4; ++k) {
        QVERIFY(player.drag(kBoard[k].title, kBoard[k].year));
        QVERIFY(player.model().dueTimers().empty());
    }
    QVERIFY(player.drag(kBoard[4].title, kBoard[4].year));
    // Armed, but the handler that armed it has only returned: the board still stands.
    QCOMPARE(player.model().dueTimers(), std::vector{Timer1});
    QVERIFY(player.isShown(Label18) && !player.isShown(Label25));
    // Nothing answerable is left meanwhile.
    for (const auto& y : kBoard) {
        QVERIFY(!player.model().takesEvents(y.year));
    }

    QCOMPARE(player.tickDueTimers(), 1);
    QVERIFY(!player.isShown(Label18) && player.isShown(Label25));
    // A second call finds nothing due, so the tick has disarmed the timer.
    QCOMPARE(player.tickDueTimers(), 0);

    QVERIFY(answerStatements(player, 3, {0, 1, 2}));
    QCOMPARE(player.model().dueTimers(), std::vector{Timer2});
    QVERIFY(player.isShown(Check1) && !player.isShown(Image2));
    // Taken before the tick so that the two calls below can be shown to run exactly one handler
    // between them.
    const int handlers = player.handlersRun();
    QCOMPARE(player.tickDueTimers(), 1);
    QCOMPARE(player.tickDueTimers(), 0);
    QCOMPARE(player.handlersRun(), handlers + 1);
    QCOMPARE(text(player.caption(Label29)), "Ваш результат 5,2 баллов - ПРЕВОСХОДНО!");
}

// The boxes form the pairs Check1/Check2, Check3/Check4 and Check5/Check6, with Check1, Check4 and
// Check5 right. The score is 4 on arrival, so the mixed row, with just Check1 right, ends at 4 +
// 0,4 = 4,4.
void QuizRunTest::anyOrderOfStatementsEndsOnTheThird_data() {
    QTest::addColumn<std::vector<Name>>("boxes");
    QTest::addColumn<QString>("score");

    QTest::newRow("right, left to right") << std::vector{Check1, Check4, Check5} << "5,2";
    QTest::newRow("wrong, right to left") << std::vector{Check6, Check3, Check2} << "4";
    QTest::newRow("mixed, middle first") << std::vector{Check3, Check1, Check6} << "4,4";
}

void QuizRunTest::anyOrderOfStatementsEndsOnTheThird() {
    QFETCH(std::vector<Name>, boxes);
    QFETCH(QString, score);

    HeadlessPlayer player;
    QVERIFY(answerQuestions(player, 3));
    QVERIFY(matchTitles(player, 5));
    // Brings up the statements; until this tick the boxes are not on screen to be clicked.
    player.tickDueTimers();

    // Label28 grows by 0,4 per answer whether right or wrong, unlike the score in Label6. There is
    // one entry per click, so a data row must hold no more than three boxes.
    const QStringList counts{"0,4", "0,8", "1,2"};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Name box = boxes[i];
        QVERIFY(player.click(box));
        QVERIFY(player.model()[box].Checked);
        QCOMPARE(text(player.caption(Label28)), counts[int(i)]);
        // Indexes 0 and 1 must leave no timer due; the third answer arms it, whichever statement
        // that is.
        QCOMPARE(player.model().dueTimers().empty(), i < 2);
        // The pair is closed: neither box answers again and the clicked one stays checked.
        QVERIFY(!player.click(box));
        QVERIFY(player.model()[box].Checked);
    }
    QCOMPARE(text(player.caption(Label6)), score);
}

// Creates a main without an application object, which suffices because timers advance through
// tickDueTimers and not through an event loop.
QTEST_APPLESS_MAIN(QuizRunTest)
#include "tst_quizruns.moc"
