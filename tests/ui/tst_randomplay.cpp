// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// Random real input on the real window: clicks and double clicks anywhere, drags
// between and beyond labels, releases off the window, keys, waits that let armed
// timers tick, and closing at any moment. After every step the window model must
// still tell a consistent quiz. Seeded and reproducible:
//   ZENNI_SEED=N      the first session's seed (each session adds its number)
//   ZENNI_SESSIONS=N  how many sessions (1000 unless told)
// The decimal separator is the one the program would read from the regional
// settings; ZENNI_EXPECT_SEPARATOR, when set, says which it must be.
#include "model/Design.h"
#include "model/NumberText.h"
#include "support/WindowDriver.h"
#include "ui/Appearance.h"
#include "ui/RegionalSettings.h"

#include <QtTest>

#include <memory>
#include <random>
#include <set>

using zenni::model::Control;
using zenni::model::ControlClass;
using zenni::model::Name;
using zenni::model::WindowModel;
using zenni::testing::WindowDriver;
using enum Name;

namespace {

constexpr Name kYears[] = {Label18, Label19, Label20, Label21, Label22};
constexpr std::pair<Name, Name> kPairs[] = {{Check1, Check2}, {Check3, Check4}, {Check5, Check6}};
const char* const kQuestionTexts[] = {
    "Вопрос первый: где и когда родилась Зэнни?",
    "Вопрос второй: настоящее имя Зэнни -  ",
    "Вопрос третий: куда в 1920 году отъехала Зэнни?",
    "Соотнесите дату написания и название произведения",
    "Верны ли утверждения?",
    "",
};

std::string gradeOf(double score) {
    if (score >= 5.2)
        return " - ПРЕВОСХОДНО!";
    if (score > 4 && score <= 5)
        return " - ОТЛИЧНО!";
    if (score > 3 && score <= 4)
        return " - Нормально";
    if (score > 2 && score <= 3)
        return " - Ниже среднего";
    return " - Плохо";
}

// What the quiz has shown of itself so far, to check each step against.
struct Expectation {
    int tenths = 0; // the score the answers seen so far earn
    int questions = 0, drops = 0, statements = 0;
};

class Session {
public:
    Session(unsigned seed, const std::string& separator, bool counted = true)
        : counted_(counted)
        , random_(seed)
        , separator_(separator)
        , driver_(std::make_unique<WindowDriver>(separator)) {
        // One session in ten is closed at some moment of its play.
        if (std::uniform_int_distribution<int>(0, 9)(random_) == 0) {
            closeAtStep_ = std::uniform_int_distribution<int>(0, 150)(random_);
        }
        for (int tenths = 0; tenths <= 52; tenths += 2) {
            reachable_.insert(zenni::model::formatCellNumber(tenths / 10.0, separator));
        }
    }

    const WindowModel& model() const { return driver_->model(); }
    bool closed() const { return closed_; }
    const QStringList& log() const { return log_; }

    // One random action and the check of what it did. Returns a failure, if any.
    QString step() {
        const std::array<Control, zenni::model::kControlCount> before = model().controls();
        act();
        const QString failure = check(before);
        // Let an armed timer tick before the next input, so that every step starts
        // from a settled window and a seed always plays the same session.
        if (!closed_ && !QTest::qWaitFor([&] { return model().dueTimers().empty(); }, 2000)) {
            return "an armed timer never ticked";
        }
        return failure;
    }

    QString finish() {
        if (closed_) {
            return {};
        }
        // A quiz whose last statement is answered goes on to the result.
        if (model()[Label28].Caption == zenni::model::formatCellNumber(1.2, separator_)) {
            if (!QTest::qWaitFor([&] { return model()[Image2].Visible; }, 2000)) {
                return "the result screen never came";
            }
            const std::string line = "Ваш результат " + model()[Label6].Caption + " баллов" +
                                     gradeOf(model().CellValue(Label6));
            if (model()[Label29].Caption != line) {
                return "result line «" + QString::fromStdString(model()[Label29].Caption) +
                       "», expected «" + QString::fromStdString(line) + "»";
            }
            completed += counted_ ? 1 : 0;
        }
        return {};
    }

    inline static int completed = 0;
    inline static int steps = 0;

private:
    QPoint anywhere() {
        // Mostly inside the window, sometimes beyond its edges.
        std::uniform_int_distribution<int> x(-40, 900), y(-40, 400);
        return {x(random_), y(random_)};
    }

    std::optional<Name> someShown(bool titlesOnly = false) {
        std::vector<Name> shown;
        for (const Control& c : model().controls()) {
            const bool pointable = zenni::model::isWidget(c.cls) && c.cls != ControlClass::Line &&
                                   driver_->form().widgetFor(c.name);
            if (pointable && c.Visible &&
                (!titlesOnly || c.DragMode == zenni::model::Drag::Automatic)) {
                shown.push_back(c.name);
            }
        }
        if (shown.empty()) {
            return std::nullopt;
        }
        return shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(random_)];
    }

    std::optional<Name> someShownYear() {
        std::vector<Name> shown;
        for (const Name year : kYears) {
            if (model()[year].Visible) {
                shown.push_back(year);
            }
        }
        if (shown.empty()) {
            return std::nullopt;
        }
        return shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(random_)];
    }

    QPoint inside(Name control) {
        const QRect box = zenni::ui::rectFor(zenni::model::designOf(control).box);
        std::uniform_int_distribution<int> x(box.left(), box.right()), y(box.top(), box.bottom());
        return {x(random_), y(random_)};
    }

    void act() {
        steps += counted_ ? 1 : 0;
        const int roll =
            step_++ == closeAtStep_ ? 100 : std::uniform_int_distribution<int>(0, 99)(random_);
        QWindow* window = driver_->handle();
        if (roll < 35) {
            const auto target = someShown();
            const QPoint p = target ? inside(*target) : anywhere();
            log_ << QString("click %1,%2").arg(p.x()).arg(p.y());
            driver_->click(p);
        } else if (roll < 60) {
            const auto title = someShown(true);
            const QPoint from = title ? inside(*title) : anywhere();
            const int aim = std::uniform_int_distribution<int>(0, 9)(random_);
            const auto onto = aim < 5 ? someShownYear() : aim < 8 ? someShown() : std::nullopt;
            const QPoint to = onto ? inside(*onto) : anywhere();
            log_ << QString("drag %1,%2 to %3,%4")
                        .arg(from.x())
                        .arg(from.y())
                        .arg(to.x())
                        .arg(to.y());
            driver_->drag(from, to);
        } else if (roll < 68) {
            const QPoint p = anywhere();
            log_ << QString("click %1,%2").arg(p.x()).arg(p.y());
            driver_->click(p);
        } else if (roll < 73) {
            const auto target = someShown();
            const QPoint p = target ? inside(*target) : anywhere();
            log_ << QString("double click %1,%2").arg(p.x()).arg(p.y());
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, p);
        } else if (roll < 86) {
            // The characters the quiz knows, one it does not, and the keys of the
            // board, the button and the boxes.
            static const QString typed = QStringLiteral("абвгд12345f9");
            static const std::pair<Qt::Key, const char*> keys[] = {
                {Qt::Key_Up, ""},     {Qt::Key_Down, ""},   {Qt::Key_Return, ""},
                {Qt::Key_Space, " "}, {Qt::Key_Escape, ""}, {Qt::Key_Tab, "\t"}};
            const std::size_t pick = std::uniform_int_distribution<std::size_t>(
                0, std::size_t(typed.size()) + std::size(keys) - 1)(random_);
            if (pick < std::size_t(typed.size())) {
                log_ << QString("key %1").arg(typed[qsizetype(pick)]);
                driver_->type(typed[qsizetype(pick)]);
            } else {
                const auto& [key, text] = keys[pick - std::size_t(typed.size())];
                log_ << QString("key %1").arg(QString::number(key));
                driver_->pressKey(key, QString::fromUtf8(text));
            }
        } else if (roll < 100) {
            log_ << "wait";
            QTest::qWait(std::uniform_int_distribution<int>(1, 2)(random_));
        } else {
            log_ << "close";
            driver_->form().close();
            closed_ = true;
            QTest::qWait(3); // an armed timer must not tick now
        }
    }

    QString check(const std::array<Control, zenni::model::kControlCount>& before) {
        const WindowModel& now = model();
        const auto was = [&](Name n) -> const Control& { return before[zenni::model::indexOf(n)]; };
        const std::string& score = now[Label6].Caption;
        if (!reachable_.count(score)) {
            return "unreachable score text " + QString::fromStdString(score);
        }
        if (closed_ && (now[Label25].Visible != was(Label25).Visible ||
                        now[Image2].Visible != was(Image2).Visible)) {
            return "a timer ticked after the window closed";
        }

        // What this step answered: at most one question, year or statement pair,
        // and only one that was on the screen and enabled before.
        int answered = 0;
        int earned = 0;
        const std::string& verdict = now[Label23].Caption;
        const int stageBefore = stageOf({before}), stageNow = stageOf({now.controls()});
        if (stageNow != stageBefore) {
            if (stageNow != stageBefore + 1) {
                return QString("the screens went from %1 to %2").arg(stageBefore).arg(stageNow);
            }
            if (stageBefore <= 2) { // a question was answered
                ++answered;
                ++expected_.questions;
                earned += verdict == "Правильно!" ? 10 : 0;
            }
        }
        for (const Name year : kYears) {
            if (was(year).Enabled && !now[year].Enabled) {
                if (!was(year).Visible) {
                    return "a hidden year took a drop";
                }
                ++answered;
                ++expected_.drops;
                earned += verdict == "Верно!" ? 2 : 0;
            } else if (!was(year).Enabled && now[year].Enabled) {
                return "a year came back";
            }
        }
        for (const auto& [yes, no] : kPairs) {
            if (was(yes).Enabled && !now[yes].Enabled) {
                if (!was(yes).Visible || now[no].Enabled) {
                    return "a pair closed that was not on the screen, or only half";
                }
                ++answered;
                ++expected_.statements;
                earned += verdict == "Правильно!" ? 4 : 0;
            } else if (!was(yes).Enabled && now[yes].Enabled) {
                return "a pair opened again";
            }
        }
        if (answered > 1) {
            return "one input answered more than once";
        }
        expected_.tenths += earned;
        if (zenni::model::formatCellNumber(expected_.tenths / 10.0, separator_) != score) {
            return "score " + QString::fromStdString(score) + " but the verdicts earned " +
                   QString::number(expected_.tenths / 10.0);
        }
        if (now[Label24].Caption != std::to_string(expected_.drops) ||
            now[Label28].Caption !=
                zenni::model::formatCellNumber(expected_.statements * 0.4, separator_)) {
            return "the counters do not match the answers";
        }
        return {};
    }

    // The controls as they stand, or as they stood before a step.
    struct WindowModelView {
        const std::array<Control, zenni::model::kControlCount>& controls;
        const Control& operator[](Name n) const { return controls[zenni::model::indexOf(n)]; }
    };
    // Which screen the question label tells: 0 to 2 the questions, 3 the board,
    // 4 the statements, 5 the result.
    static int stageOf(const WindowModelView& w) {
        for (int i = 0; i < 6; ++i) {
            if (w[Label2].Caption == kQuestionTexts[i]) {
                return w[Label2].Visible ? i : -1;
            }
        }
        return -2;
    }

    bool counted_;
    std::mt19937 random_;
    std::string separator_;
    std::unique_ptr<WindowDriver> driver_;
    std::set<std::string> reachable_;
    Expectation expected_;
    QStringList log_;
    bool closed_ = false;
    int step_ = 0;
    int closeAtStep_ = -1;
};

// Qt says so of every mouse event sent beyond the window's edge; here that is
// the point.
QtMessageHandler qtHandler = nullptr;
void dropOutsideWindowWarnings(QtMsgType type, const QMessageLogContext& context,
                               const QString& message) {
    if (!message.contains(QLatin1String("occurs outside target window"))) {
        qtHandler(type, context, message);
    }
}

} // namespace

class RandomPlayTest : public QObject {
    Q_OBJECT

private slots:
    void separatorFromRegionalSettings();
    void randomSessions();
};

void RandomPlayTest::separatorFromRegionalSettings() {
    const QString expected = qEnvironmentVariable("ZENNI_EXPECT_SEPARATOR");
    if (expected.isEmpty()) {
        QSKIP("no regional settings given to check");
    }
    QCOMPARE(QString::fromStdString(zenni::ui::systemDecimalSeparator()), expected);
}

void RandomPlayTest::randomSessions() {
    const unsigned firstSeed = qEnvironmentVariableIntValue("ZENNI_SEED")
                                   ? unsigned(qEnvironmentVariableIntValue("ZENNI_SEED"))
                                   : 20261220u;
    const int sessions = qEnvironmentVariableIsSet("ZENNI_SESSIONS")
                             ? qEnvironmentVariableIntValue("ZENNI_SESSIONS")
                             : 1000;
    const std::string separator = zenni::ui::systemDecimalSeparator();
    qtHandler = qInstallMessageHandler(dropOutsideWindowWarnings);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(qtHandler); });
    int closedSessions = 0;
    for (int s = 0; s < sessions; ++s) {
        const unsigned seed = firstSeed + unsigned(s);
        Session session(seed, separator);
        QString failure;
        for (int i = 0; i < 400 && !session.closed() && failure.isEmpty(); ++i) {
            failure = session.step();
            if (session.model()[Image2].Visible && i % 10 == 9) {
                break; // the result screen, and a few steps on it
            }
        }
        if (failure.isEmpty()) {
            failure = session.finish();
        }
        closedSessions += session.closed() ? 1 : 0;

        // The same input gives the same quiz under any separator: replay the first
        // sessions with the other one and compare the outcome.
        if (s < 20) {
            const std::string other = separator == "." ? "," : ".";
            Session replay(seed, other, false);
            for (int i = 0;
                 i < 400 && !replay.closed() && replay.log().size() < session.log().size(); ++i) {
                replay.step();
            }
            replay.finish();
            QCOMPARE(replay.log(), session.log());
            QCOMPARE(replay.model().CellValue(Label6), session.model().CellValue(Label6));
            QCOMPARE(QString::fromStdString(replay.model()[Label29].Caption)
                         .replace(QString::fromStdString(other), QString::fromStdString(separator)),
                     QString::fromStdString(session.model()[Label29].Caption));
        }
        QVERIFY2(failure.isEmpty(),
                 qPrintable(QString("seed %1 (ZENNI_SEED=%1 ZENNI_SESSIONS=1): %2\nsteps: %3")
                                .arg(seed)
                                .arg(failure, session.log().join("; "))));
    }
    qInfo("%d sessions, %d steps, %d played to the result, %d closed midway, separator «%s»",
          sessions, Session::steps, Session::completed, closedSessions, separator.c_str());
}

QTEST_MAIN(RandomPlayTest)
#include "tst_randomplay.moc"
