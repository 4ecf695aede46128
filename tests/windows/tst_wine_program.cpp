// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The real zenni.exe under Wine, on the X server and in the Wine prefix that
// tests/windows/run-wine-tests.sh makes: played by real input (XTEST, through
// Wine's X11 driver) to the result, each screen compared with the same screen
// drawn by the window on Linux, under the regional settings' decimal comma and
// point and the desktop's own highlight colours, each set in the registry; then
// closed by the window system, with status 0, and nothing written in the prefix;
// nothing looked for outside its folder; what a UI Automation client reads.
//   tst_wine_program ZENNI_EXE    (ZENNI_WINE_SCREENS=DIR keeps the screenshots)
#include "model/Design.h"
#include "support/Pixels.h"
#include "support/RunPlan.h"
#include "support/WindowDriver.h"
#include "support/XSession.h"
#include "ui/Appearance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <memory>
#include <optional>

using zenni::model::Name;
using zenni::testing::Connection;
using zenni::testing::differingPixels;
using zenni::testing::planRun;
using zenni::testing::processTree;
using zenni::testing::Program;
using zenni::testing::Step;
using zenni::testing::WindowDriver;

namespace {

QString exe;
// The desktop colours that a Linux program meets on the test's X server.
struct {
    QColor highlight;
    QColor highlightedText;
} linuxDesktop;

QString rgbOf(const QColor& c) {
    return QString("%1 %2 %3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The button and the boxes are drawn by the toolkit's Windows style there and
// by Fusion here: their frames, marks and focus differ, at most this many pixels
// of a screen (measured: 819 on the start screen, 1734 on the statements). The
// rest of the window must be the same to the pixel.
constexpr int kStandardControlsTolerance = 2000;

// Runs a command of Wine's to its end (reg, for one). Its output goes nowhere:
// Wine's services, which a command may start, keep what it was given open.
bool wine(const QStringList& arguments) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start("wine", arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Ends the Wine server, which writes the registry to the prefix as it goes, and
// starts Wine's services again.
bool restartWine() {
    QProcess::execute("wineserver", {"-k"});
    return wine({"cmd", "/c", "exit"});
}

bool setRegistry(const QString& key, const QString& name, const QString& value,
                 const QString& type = "REG_SZ") {
    return wine({"reg", "add", key, "/v", name, "/t", type, "/d", value, "/f"});
}

// The Wine prefix's files with their sizes, and every value of the registry
// with its key: what a program could have written. Left out are the times Wine
// stamps on keys, and the date and the adapters its display driver writes
// as it starts, which change whatever runs; the case of its device ids is not told apart. Links are
// left alone: Wine's drives lead to the whole machine.
QStringList prefixState() {
    // The display adapters' class key, which Wine's display driver writes anew
    // when the first window of a prefix shows.
    static const QString kDisplayAdapters = R"(\\Class\\{4D36E968-E325-11CE-BFC1-08002BE10318})";
    QStringList state;
    QDirIterator files(qEnvironmentVariable("WINEPREFIX"),
                       QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo info(files.next());
        QFile file(info.filePath());
        if (info.suffix() != "reg") {
            state << QString("%1 %2").arg(info.filePath()).arg(info.size());
        } else if (file.open(QIODevice::ReadOnly)) {
            QString key;
            for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
                if (line.startsWith('[')) {
                    key = line.left(line.lastIndexOf(']') + 1);
                } else if (!line.isEmpty() && !line.startsWith('#') &&
                           !line.startsWith("\"DriverDateData\"") &&
                           !key.contains(kDisplayAdapters, Qt::CaseInsensitive)) {
                    // The device interfaces the display driver registers as it
                    // starts, whose device ids Wine 10 writes in another case at
                    // times, as Windows may: its device ids know no case.
                    const QString entry = info.fileName() + " " + key + " " + line;
                    state << (key.contains(R"(\\DeviceClasses\\)") ? entry.toLower() : entry);
                }
            }
        }
    }
    state.sort();
    return state;
}

// Whether a window's pixels show more than one colour: the form's white and
// something drawn on it.
bool hasDrawn(const QImage& shown) {
    const QImage pixels = shown.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.pixel(x, y) != pixels.pixel(0, 0)) {
                return true;
            }
        }
    }
    return false;
}

// The prefix at `dpi` (Windows' LogPixels), until what is returned goes, and
// then at its own density again, whatever failed meanwhile; nothing if the
// registry would not take it. The programs started meanwhile end with their
// Program, before it.
auto atDensity(int dpi) {
    auto ownDensity = qScopeGuard([] {
        wine({"reg", "delete", R"(HKCU\Control Panel\Desktop)", "/v", "LogPixels", "/f"});
        restartWine();
    });
    using Guard = decltype(ownDensity);
    std::optional<Guard> held;
    if (setRegistry(R"(HKCU\Control Panel\Desktop)", "LogPixels", QString::number(dpi),
                    "REG_DWORD")) {
        held.emplace(std::move(ownDensity));
    }
    return held;
}

// What is in `after` and not in `before`, and the other way round.
QString changes(const QStringList& before, const QStringList& after) {
    QStringList lines;
    for (const QString& line : after) {
        if (!std::binary_search(before.begin(), before.end(), line)) {
            lines << "+ " + line;
        }
    }
    for (const QString& line : before) {
        if (!std::binary_search(after.begin(), after.end(), line)) {
            lines << "- " + line;
        }
    }
    return lines.join('\n');
}

// One step of a plan played on the Wine window by real input, a click or a
// drag, at a player's pace (no two clicks taken for a double click), and on
// the Linux window beside it.
void playAtAPlayersPace(const Connection& x, xcb_window_t window, const Step& step,
                        WindowDriver& linux) {
    const QPoint from = WindowDriver::centreOf(step.control);
    x.pointer(window, from, 1, true);
    if (step.onto) {
        x.pointer(window, (from + WindowDriver::centreOf(*step.onto)) / 2, 0, false);
        x.pointer(window, WindowDriver::centreOf(*step.onto), 0, false);
    }
    x.pointer(window, step.onto ? WindowDriver::centreOf(*step.onto) : from, 1, false);
    QTest::qWait(300);
    linux.play(step);
}

// UI Automation's control types of the window and the controls the quiz shows.
constexpr int kButton = 50000, kText = 50020, kWindow = 50032;

// The project's UI Automation client (uia_client.exe) under Wine beside the
// quiz, as a Windows screen reader is one: its answers, a line each, and the
// focus changes it is told of, by the name and control type they carry.
class UiaClient {
public:
    UiaClient() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("WINEDEBUG", qEnvironmentVariable("ZENNI_UIA_CLIENT_DEBUG", "-all"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { read(); });
        process_.start("wine", {QFileInfo(exe).dir().filePath("uia_client.exe")});
    }
    ~UiaClient() {
        process_.write("quit\n");
        process_.closeWriteChannel();
        if (!process_.waitForFinished(30000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // The client's first word: "ready", once it has found the window and listens
    // for the focus, or why not.
    QString started() {
        (void)QTest::qWaitFor([&] { return !answers_.isEmpty(); }, 120000);
        return answers_.isEmpty() ? QString("no answer: %1").arg(process_.errorString())
                                  : answers_.takeFirst();
    }
    // The lines that answer `order`, up to the one that begins with `last`;
    // nothing if none came within `bound` ms.
    QStringList ask(const QByteArray& order, const QString& last, int bound = 60000) {
        tell(order);
        return answerEnding(last, bound);
    }
    // An order whose answer is waited for later, with answerEnding.
    void tell(const QByteArray& order) {
        answers_.clear();
        process_.write(order + "\n");
    }
    // The lines that answered the last order, up to the one that begins with
    // `last`; nothing if none came within `bound` ms.
    QStringList answerEnding(const QString& last, int bound) {
        const auto ended = [&] {
            return std::ranges::any_of(answers_,
                                       [&](const QString& l) { return l.startsWith(last); });
        };
        return QTest::qWaitFor(ended, bound) ? std::exchange(answers_, {}) : QStringList{};
    }
    // The names that the focus changes told of since the last call.
    QStringList takeFocusNames() { return std::exchange(focusNames_, {}); }
    const QStringList& focusNames() const { return focusNames_; }
    // Whether the last focus change was to the window itself.
    bool focusOnWindow() const { return focusOnWindow_; }

private:
    void read() {
        pending_ += process_.readAllStandardOutput();
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1)) {
            const QString line = QString::fromUtf8(pending_.left(end));
            if (line.startsWith("focus\t")) {
                focusNames_ << unescaped(line.section('\t', 2));
                focusOnWindow_ = line.section('\t', 1, 1).toInt() == kWindow;
            } else {
                answers_ << line;
            }
        }
    }
    static QString unescaped(QString name) {
        return name.replace("\\n", "\n").replace("\\t", "\t");
    }

    QProcess process_;
    QByteArray pending_;
    QStringList answers_;
    QStringList focusNames_;
    bool focusOnWindow_ = false;
};

// An element of the window's tree, as the UI Automation client read it.
struct Element {
    int depth = 0;
    int controlType = 0;
    QRect box;
    bool focused = false;
    QString name;
};

QList<Element> elementsOf(const QStringList& tree) {
    QList<Element> elements;
    QStringList focused;
    for (const QString& line : tree) {
        const QStringList field = line.split('\t');
        if (field.size() == 5 && field[0] == "element") {
            const QStringList box = field[3].split(' ');
            elements << Element{field[1].toInt(), field[2].toInt(),
                                QRect(box.value(0).toInt(), box.value(1).toInt(),
                                      box.value(2).toInt(), box.value(3).toInt()),
                                false, QString(field[4]).replace("\\n", "\n")};
        } else if (field.size() == 2 && field[0] == "focused") {
            focused << QString(field[1]).replace("\\n", "\n");
        }
    }
    for (Element& e : elements) {
        e.focused = focused.contains(e.name);
    }
    return elements;
}

// What is wrong with the tree the client read, if anything: the window where
// X has it, every control named with its design caption where the design puts
// it, scaled, and of its type, and the focus on the window itself or on one
// control, named `focusName`.
QString treeFaults(const QList<Element>& elements, QRect window, double scale, bool onWindow,
                   const QString& focusName) {
    // Within a pixel: the toolkit and Wine round a half pixel each their own way.
    const auto near = [](const QRect& a, const QRect& b) {
        return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
               std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
    };
    QStringList faults;
    if (elements.isEmpty() || elements[0].depth != 0 || !near(elements[0].box, window)) {
        faults << "the window is not where X has it";
    }
    // The window's own element holds the focus whenever one of its controls
    // does, as every window does: they share its one native window.
    QStringList focusedControls;
    for (const Element& e : elements) {
        if (e.focused && e.depth > 0) {
            focusedControls << e.name;
        }
        for (const zenni::model::Control& c : zenni::model::design()) {
            if (e.depth == 0 || e.name.trimmed().isEmpty() ||
                QString::fromStdString(c.Caption).trimmed() != e.name.trimmed()) {
                continue;
            }
            const QRect drawn = zenni::ui::rectFor(c.box);
            // in screen pixels, cut to the window
            const QRect expected =
                QRectF(QPointF(window.topLeft()) + QPointF(drawn.topLeft()) * scale,
                       QSizeF(drawn.size()) * scale)
                    .toRect()
                    .intersected(window);
            const int type = c.cls == zenni::model::ControlClass::CommandButton ? kButton : kText;
            if (!near(e.box, expected) || e.controlType != type) {
                faults << QString("«%1» is a %2 at %3,%4 %5×%6, not a %7 at %8,%9 %10×%11")
                              .arg(e.name)
                              .arg(e.controlType)
                              .arg(e.box.x())
                              .arg(e.box.y())
                              .arg(e.box.width())
                              .arg(e.box.height())
                              .arg(type)
                              .arg(expected.x())
                              .arg(expected.y())
                              .arg(expected.width())
                              .arg(expected.height());
            }
        }
    }
    if (elements.isEmpty() || !elements[0].focused ||
        focusedControls != (onWindow ? QStringList{} : QStringList{focusName})) {
        faults << "the focus is on «" + focusedControls.join("», «") + "», not «" +
                      (onWindow ? "the window" : focusName) + "»";
    }
    return faults.join('\n');
}

// What the quiz hands to UI Automation as Notifications, read where Wine 10
// logs them: its UiaRaiseNotificationEvent is a stub that writes its arguments
// on the fixme channel, the display string as Wine's debug strings are, cut at
// about 290 bytes (a Cyrillic letter takes 5): such a one ends in "…" here.
class LoggedNotifications {
public:
    explicit LoggedNotifications(QProcess& program)
        : program_(program) {}
    QStringList take() {
        pending_ += program_.readAllStandardError();
        QStringList told;
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1)) {
            const QByteArray line = pending_.left(end);
            if (line.contains("UiaRaiseNotificationEvent")) {
                told << displayString(line);
            }
        }
        return told;
    }
    // Whether `logged` is `expected`, or its beginning where the log cut it.
    static bool isTold(const QString& expected, const QString& logged) {
        return logged.endsWith(u'…') ? expected.startsWith(logged.chopped(1)) : expected == logged;
    }

private:
    // The first L"..." of the line, unescaped.
    static QString displayString(const QByteArray& line) {
        qsizetype at = line.indexOf("L\"");
        if (at < 0) {
            return QString::fromUtf8(line);
        }
        QString text;
        for (at += 2; at < line.size() && line[at] != '"'; ++at) {
            if (line[at] != '\\' || at + 1 >= line.size()) {
                text += QChar(line[at]);
                continue;
            }
            const char next = line[++at];
            if (next == 'n') {
                text += u'\n';
            } else if (next == 'r') {
                text += u'\r';
            } else if (next == 't') {
                text += u'\t';
            } else if (next == '"' || next == '\\') {
                text += QChar(next);
            } else {
                text += QChar(char16_t(line.mid(at, 4).toUShort(nullptr, 16)));
                at += 3;
            }
        }
        if (line.mid(at + 1, 3) == "...") {
            text += u'…';
        }
        return text;
    }

    QProcess& program_;
    QByteArray pending_;
};

} // namespace

class WineProgramTest : public QObject {
    Q_OBJECT

private slots:
    void windowAsTheWindowManagerSeesIt();
    void scalesWithTheScreen_data();
    void scalesWithTheScreen();
    void playsToTheResult_data();
    void playsToTheResult();
    void closes_data();
    void closes();
    void aScreenReaderHearsEachStep_data();
    void aScreenReaderHearsEachStep();
    void aClientWalkingTheTreeHangsNothing();
    void looksNowhereOutsideItsFolder();
    void installsUpgradesAndUninstallsSilently();

private:
    // zenni.exe started under Wine, its window found.
    std::unique_ptr<Program> start(Connection& x, std::optional<xcb_window_t>& window);
    // Starts `command` and waits for its window on `x`, and its first frame.
    static std::unique_ptr<Program>
    launch(Connection& x, std::optional<xcb_window_t>& window,
           const QProcessEnvironment& environment, const QString& command,
           const QStringList& arguments,
           QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);
    // How many pixels of the Wine window differ from the same screen of the Linux
    // window, in all and outside the standard controls; both saved to look at.
    struct Difference {
        int total;
        int outsideControls;
    };
    static Difference compare(const QImage& wine, const QImage& drawn, WindowDriver& linux);
    // The pixels of `a` and `b` that differ outside `standardControls`, with a
    // margin, which the two styles draw each their own way.
    static int differingOutside(QImage a, QImage b, const QList<QRect>& standardControls);
    Difference differing(const Connection& x, xcb_window_t window, WindowDriver& linux,
                         const QString& screen);
};

std::unique_ptr<Program> WineProgramTest::start(Connection& x,
                                                std::optional<xcb_window_t>& window) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Text drawn by FreeType, as on Linux, to compare the screens; Wine hands the
    // program the toolkit's variables only with its own prefix.
    environment.insert("WINEQT_QPA_PLATFORM", "windows:fontengine=freetype");
    std::unique_ptr<Program> running = launch(x, window, environment, "wine", {exe});
    if (!window && running->process.state() != QProcess::NotRunning) {
        // On a busy 2-processor machine Wine once kept the program it started,
        // just after its server had been restarted, without a window for four
        // minutes. Started again under a new server, it shows; a program that
        // shows no window fails again.
        qWarning("zenni.exe started again, under a new Wine server");
        running.reset();
        (void)restartWine();
        running = launch(x, window, environment, "wine", {exe});
    }
    return running;
}

std::unique_ptr<Program> WineProgramTest::launch(Connection& x, std::optional<xcb_window_t>& window,
                                                 const QProcessEnvironment& environment,
                                                 const QString& command,
                                                 const QStringList& arguments,
                                                 QProcess::ProcessChannelMode channels) {
    auto program = std::make_unique<Program>(environment, command, arguments, channels);
    // Wine on a busy machine can take minutes to show a window.
    if (program->process.waitForStarted()) {
        (void)QTest::qWaitFor(
            [&] {
                return (window = x.findWindowOf(program->process.processId())).has_value() ||
                       program->process.state() == QProcess::NotRunning;
            },
            240000);
    }
    if (!window) {
        qWarning("%s showed no window: %s, exit status %d", qPrintable(command),
                 program->process.state() == QProcess::NotRunning ? "ended" : "still running",
                 program->process.exitCode());
    }
    // The window's first frame: on a busy machine a window can show for seconds
    // before it has drawn anything but one colour.
    if (window) {
        (void)QTest::qWaitFor([&] { return hasDrawn(x.image(*window)); }, 120000);
    }
    QTest::qWait(500); // its icon, given just after
    return program;
}

WineProgramTest::Difference WineProgramTest::differing(const Connection& x, xcb_window_t window,
                                                       WindowDriver& linux, const QString& screen) {
    const QImage drawn = linux.form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Wine's window once it shows this screen outside the standard controls, or
    // as it stands after a generous bound.
    QImage wine;
    Difference difference;
    QElapsedTimer waited;
    waited.start();
    do {
        QTest::qWait(100);
        wine = x.image(window);
        difference = compare(wine, drawn, linux);
    } while (difference.outsideControls > 0 && waited.elapsed() < 20000);
    qInfo("%s: %d pixels differ from the Linux window, %d of them outside the button and boxes",
          qPrintable(screen), difference.total, difference.outsideControls);
    if (const QString keep = qEnvironmentVariable("ZENNI_WINE_SCREENS"); !keep.isEmpty()) {
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        wine.save(QDir(keep).filePath(tag + "-" + screen + "-wine.png"));
        drawn.save(QDir(keep).filePath(tag + "-" + screen + "-linux.png"));
    }
    return difference;
}

WineProgramTest::Difference WineProgramTest::compare(const QImage& wine, const QImage& drawn,
                                                     WindowDriver& linux) {
    if (wine.size() != drawn.size()) {
        return {drawn.width() * drawn.height(), drawn.width() * drawn.height()};
    }
    const int count = differingPixels(wine, drawn);
    QList<QRect> standardControls;
    for (const Name control : {Name::Command1, Name::Check1, Name::Check2, Name::Check3,
                               Name::Check4, Name::Check5, Name::Check6}) {
        if (const QWidget* widget = linux.form().widgetFor(control);
            widget && widget->isVisible()) {
            standardControls << widget->geometry();
        }
    }
    return {count, differingOutside(wine, drawn, standardControls)};
}

int WineProgramTest::differingOutside(QImage a, QImage b, const QList<QRect>& standardControls) {
    a = a.convertToFormat(QImage::Format_RGB32);
    b = b.convertToFormat(QImage::Format_RGB32);
    for (const QRect& box : standardControls) {
        QPainter(&a).fillRect(box.adjusted(-2, -2, 2, 2), Qt::black);
        QPainter(&b).fillRect(box.adjusted(-2, -2, 2, 2), Qt::black);
    }
    return differingPixels(a, b);
}

void WineProgramTest::windowAsTheWindowManagerSeesIt() {
    // Windows' window styles, as Wine's X11 driver hands them to a window manager:
    // the design's size, fixed, a close button and no minimize or maximize button.
    Connection x;
    std::optional<xcb_window_t> window;
    const std::unique_ptr<Program> running = start(x, window);
    QVERIFY2(window, "zenni.exe showed no window");
    const QImage shown = x.image(*window);
    QCOMPARE(shown.size(), QSize(860, 357));
    const auto sizeHints = x.cardinals(*window, "WM_NORMAL_HINTS");
    QVERIFY(sizeHints.size() >= 9);
    constexpr uint32_t kMinSize = 16, kMaxSize = 32;
    QCOMPARE(sizeHints[0] & (kMinSize | kMaxSize), kMinSize | kMaxSize);
    QCOMPARE(sizeHints[5], sizeHints[7]);
    QCOMPARE(sizeHints[6], sizeHints[8]);
    const auto motif = x.cardinals(*window, "_MOTIF_WM_HINTS");
    QVERIFY(motif.size() >= 3);
    constexpr uint32_t kFuncAll = 1, kFuncResize = 2, kFuncMinimize = 8, kFuncMaximize = 16,
                       kFuncClose = 32;
    QVERIFY(!(motif[1] & kFuncAll));
    QCOMPARE(motif[1] & (kFuncResize | kFuncMinimize | kFuncMaximize), 0u);
    QVERIFY(motif[1] & kFuncClose);
    x.closeWindow(*window);
    QVERIFY(running->process.waitForFinished(60000));
    QCOMPARE(running->process.exitCode(), 0);
}

void WineProgramTest::scalesWithTheScreen_data() {
    QTest::addColumn<int>("dpi");
    QTest::newRow("96 dpi") << 96;
    QTest::newRow("144 dpi") << 144;
    QTest::newRow("192 dpi") << 192;
}

void WineProgramTest::scalesWithTheScreen() {
    // Windows' own setting of the screen's density (LogPixels), which the
    // program, aware of each monitor's density, scales the whole window by.
    QFETCH(int, dpi);
    const auto ownDensity = atDensity(dpi);
    QVERIFY(ownDensity.has_value());
    // The two desktop colours the design takes, those the Linux program has here.
    QVERIFY(setRegistry(R"(HKCU\Control Panel\Colors)", "Hilight", rgbOf(linuxDesktop.highlight)));
    QVERIFY(setRegistry(R"(HKCU\Control Panel\Colors)", "HilightText",
                        rgbOf(linuxDesktop.highlightedText)));
    QVERIFY(restartWine());
    Connection x;
    std::optional<xcb_window_t> window;
    const std::unique_ptr<Program> running = start(x, window);
    QVERIFY2(window, "zenni.exe showed no window");
    // The window's size (at 144 dpi and more it is wider than the test's screen,
    // whose pixels it then cannot all give).
    QCOMPARE(x.size(*window), (QSizeF(860, 357) * dpi / 96).toSize());
    const QImage shown = x.image(*window);
    // ... and the Linux program's at the same scale on the same X server.
    const double scale = dpi / 96.0;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", QString::number(scale));
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    std::optional<xcb_window_t> linuxWindow;
    const std::unique_ptr<Program> linuxProgram =
        launch(x, linuxWindow, environment, ZENNI_PROGRAM, {});
    QVERIFY2(linuxWindow, "the Linux program showed no window");
    const QImage linuxShown = x.image(*linuxWindow);
    x.closeWindow(*linuxWindow);
    QVERIFY(linuxProgram->process.waitForFinished(60000));
    if (const QString keep = qEnvironmentVariable("ZENNI_WINE_SCREENS"); !keep.isEmpty()) {
        shown.save(QDir(keep).filePath(QString("start-%1dpi-wine.png").arg(dpi)));
        linuxShown.save(QDir(keep).filePath(QString("start-%1dpi-linux.png").arg(dpi)));
    }
    QCOMPARE(linuxShown.size(), shown.size());
    // The same outside the start button, which the two styles draw.
    const QRectF button = zenni::ui::rectFor(zenni::model::designOf(Name::Command1).box);
    const int differing =
        differingOutside(shown, linuxShown,
                         {QRectF(button.topLeft() * scale, button.size() * scale).toAlignedRect()});
    qInfo("%d dpi: %d pixels differ from the Linux window outside the start button", dpi,
          differing);
    QCOMPARE(differing, 0);
    x.closeWindow(*window);
    QVERIFY(running->process.waitForFinished(60000));
    QCOMPARE(running->process.exitCode(), 0);
}

void WineProgramTest::playsToTheResult_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("highlightedText");
    QTest::addColumn<QString>("result");
    QTest::newRow("decimal comma") << "," << QColor(0, 120, 215) << QColor(255, 255, 255)
                                   << "Ваш результат 5,2 баллов - ПРЕВОСХОДНО!";
    QTest::newRow("decimal point, colours of its own")
        << "." << QColor(0, 128, 0) << QColor(255, 255, 0)
        << "Ваш результат 5.2 баллов - ПРЕВОСХОДНО!";
    // Settings no separator can come from: the prefix's language's own then,
    // English's point (Wine takes the language from the test's C locale).
    QTest::newRow("no separator") << "" << QColor(0, 120, 215) << QColor(255, 255, 255)
                                  << "Ваш результат 5.2 баллов - ПРЕВОСХОДНО!";
    QTest::newRow("a digit as the separator") << "5" << QColor(0, 120, 215) << QColor(255, 255, 255)
                                              << "Ваш результат 5.2 баллов - ПРЕВОСХОДНО!";
}

void WineProgramTest::playsToTheResult() {
    QFETCH(QString, separator);
    QFETCH(QColor, highlight);
    QFETCH(QColor, highlightedText);
    QFETCH(QString, result);
    // The separator the window shows, for the Linux window to compare with.
    const QString shown = result.section(' ', 2, 2).mid(1, result.section(' ', 2, 2).size() - 2);
    QVERIFY(setRegistry(R"(HKCU\Control Panel\International)", "sDecimal", separator));
    QVERIFY(setRegistry(R"(HKCU\Control Panel\Colors)", "Hilight", rgbOf(highlight)));
    QVERIFY(setRegistry(R"(HKCU\Control Panel\Colors)", "HilightText", rgbOf(highlightedText)));
    QVERIFY(restartWine());
    const QStringList before = prefixState();

    // The same quiz on Linux, with the same settings, to compare each screen with.
    QPalette desktop = QGuiApplication::palette();
    desktop.setColor(QPalette::Highlight, highlight);
    desktop.setColor(QPalette::HighlightedText, highlightedText);
    QGuiApplication::setPalette(desktop);
    WindowDriver linux(shown.toStdString());

    Connection x;
    QVERIFY2(!xcb_connection_has_error(x.xcb), "no X server: run run-wine-tests.sh");
    std::optional<xcb_window_t> window;
    const std::unique_ptr<Program> running = start(x, window);
    QVERIFY2(window, "zenni.exe showed no window");

    const auto plan = planRun(3, 5, 3);
    const auto play = [&](const Step& step) { playAtAPlayersPace(x, *window, step, linux); };
    QList<Difference> differences{differing(x, *window, linux, "start")};
    const QStringList screens{"question1", "question2", "question3", "board"};
    for (std::size_t i = 0; i < plan.startAndQuestions.size(); ++i) {
        play(plan.startAndQuestions[i]);
        differences << differing(x, *window, linux, screens.value(qsizetype(i)));
    }
    for (const Step& step : plan.drops) {
        play(step);
    }
    QTRY_VERIFY(linux.isShown(Name::Check1));
    differences << differing(x, *window, linux, "statements");
    for (const Step& step : plan.statements) {
        play(step);
    }
    QTRY_VERIFY(linux.isShown(Name::Image2));
    QCOMPARE(linux.textOf(Name::Label29), result);
    differences << differing(x, *window, linux, "result");
    for (const Difference& difference : differences) {
        QCOMPARE(difference.outsideControls, 0);
        QVERIFY2(difference.total <= kStandardControlsTolerance,
                 qPrintable(QString("%1 pixels differ").arg(difference.total)));
    }

    x.closeWindow(*window); // the close button, as a window manager reports it
    QVERIFY(running->process.waitForFinished(60000));
    QCOMPARE(running->process.exitCode(), 0);
    QVERIFY(restartWine());
    const QString written = changes(before, prefixState());
    if (!written.isEmpty()) {
        qInfo("the prefix changed:\n%s", qPrintable(written));
    }
    QVERIFY2(written.isEmpty(), "the prefix changed");
}

enum class Closing { AltF4, CloseButton, WmCloseFromAProgram };
Q_DECLARE_METATYPE(Closing)

void WineProgramTest::closes_data() {
    QTest::addColumn<Closing>("closing");
    QTest::newRow("Alt+F4") << Closing::AltF4;
    QTest::newRow("the close button") << Closing::CloseButton;
    QTest::newRow("WM_CLOSE from another program") << Closing::WmCloseFromAProgram;
}

void WineProgramTest::closes() {
    QFETCH(Closing, closing);
    Connection x;
    std::optional<xcb_window_t> window;
    const std::unique_ptr<Program> running = start(x, window);
    QVERIFY2(window, "zenni.exe showed no window");
    x.pointer(*window, WindowDriver::centreOf(Name::Command1), 1, true);
    x.pointer(*window, WindowDriver::centreOf(Name::Command1), 1, false);
    switch (closing) {
    case Closing::AltF4: {
        constexpr uint32_t kAlt = 0xffe9, kF4 = 0xffc1;
        x.key(kF4, {kAlt});
        break;
    }
    case Closing::CloseButton:
        x.closeWindow(*window);
        break;
    case Closing::WmCloseFromAProgram: {
        const QString closer = QFileInfo(exe).dir().filePath("send_wm_close.exe");
        QVERIFY2(QFileInfo::exists(closer),
                 "no send_wm_close.exe: build with ZENNI_WINDOWS_TESTS=ON");
        QVERIFY2(wine({closer}), "no window titled Зэнни took WM_CLOSE");
        break;
    }
    }
    QVERIFY(running->process.waitForFinished(60000));
    QCOMPARE(running->process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(running->process.exitCode(), 0);
}

enum class BoardBy { Keys, Mouse };
Q_DECLARE_METATYPE(BoardBy)

void WineProgramTest::aScreenReaderHearsEachStep_data() {
    QTest::addColumn<BoardBy>("boardBy");
    QTest::addColumn<int>("dpi");
    QTest::newRow("keyboard, 96 dpi") << BoardBy::Keys << 96;
    QTest::newRow("keyboard, 144 dpi") << BoardBy::Keys << 144;
    QTest::newRow("the board by mouse, 96 dpi") << BoardBy::Mouse << 96;
}

// What a Windows screen reader gets at each step of a play: the focus changes
// with the name it reads, the news handed over as Notifications (each once,
// the verdict first), and the tree: every control's name, type and box in
// screen pixels, and which one holds the focus.
void WineProgramTest::aScreenReaderHearsEachStep() {
    QFETCH(BoardBy, boardBy);
    QFETCH(int, dpi);
    const auto ownDensity = atDensity(dpi);
    QVERIFY(ownDensity.has_value());
    QVERIFY(restartWine());
    const double scale = dpi / 96.0;

    Connection x;
    std::optional<xcb_window_t> window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WINEDEBUG", "-all,fixme+uiautomation");
    const std::unique_ptr<Program> running =
        launch(x, window, environment, "wine", {exe}, QProcess::SeparateChannels);
    QVERIFY2(window, "zenni.exe showed no window");
    LoggedNotifications notifications(running->process);
    UiaClient client;
    QCOMPARE(client.started(), "ready");

    struct Heard {
        QString input;
        std::function<void()> act;
        QStringList focusNames;
        QStringList notices;
    };
    const auto key = [&](uint32_t keysym) { return [&x, keysym] { x.key(keysym); }; };
    const auto pointer = [&](Name control, bool press, std::optional<bool> button = {}) {
        return [&x, &window, control, press, button, scale] {
            const QPoint at = QPointF(QPointF(WindowDriver::centreOf(control)) * scale).toPoint();
            x.pointer(*window, at, button ? 1 : 0, press);
        };
    };
    constexpr uint32_t kSpace = 0x20, kDown = 0xff54, kEscape = 0xff1b, kReturn = 0xff0d,
                       kTab = 0xff09, kF5 = 0xffc2;
    const auto digit = [&](int d) { return key(uint32_t('0' + d)); };
    std::vector<Heard> play{
        {"Space on «СТАРТ»",
         key(kSpace),
         {"Вопрос первый: где и когда родилась Зэнни?\n"
          "а)Париж , 1868.\nб)Москва , 1876.\nв)Санкт – Петербурге , 1872.\n"
          "Клавиша F5 читает экран ещё раз.\nВикторина о жизни и творчестве Зэнни"},
         {}},
        {"3",
         digit(3),
         {},
         {"Правильно!\nВопрос второй: настоящее имя Зэнни -.\nа)Елена Корвельская.\n"
          "б)Надежда Корвельская.\nв)Мария Корвельская."}},
        {"F5",
         key(kF5),
         {},
         {"Тест на знание биографии Зэнни.\nВопрос второй: настоящее имя Зэнни -.\nа)Елена "
          "Корвельская.\n"
          "б)Надежда Корвельская.\nв)Мария Корвельская."}},
        {"2",
         digit(2),
         {},
         {"Правильно!\nВопрос третий: куда в 1920 году отъехала Зэнни?\nа)Киев.\n"
          "б)Константинополь.\nв)Париж."}},
        {"1",
         digit(1),
         {},
         {"Неправильно!\nСоотнесите дату написания и название произведения.\n"
          "1)\"Воспоминания\".\n2)\"Тихая заводь\".\n3)\"Рысь\".\n4)\"Всё о любви\".\n"
          "5)\"Земная радуга\".\nв)1923.\nд)1952.\nа)1931.\nг)1946.\nб)1921."}},
    };
    const QString statements = "Верны ли утверждения?\nЛюбимый жанр Зэнни - миниатюра.\n"
                               "Зэнни считала себя юмористкой.\nРассказы Зэнни были настолько "
                               "популярны, что даже существовали духи и конфеты с её именем.";
    if (boardBy == BoardBy::Keys) {
        play.insert(play.end(),
                    {
                        {"3", digit(3), {}, {"Взято: 3)\"Рысь\".\nГод: в)1923."}},
                        {"Down", key(kDown), {}, {"Год: д)1952, для 3)\"Рысь\"."}},
                        {"Escape",
                         key(kEscape),
                         {},
                         {"Положено: 3)\"Рысь\".\nОсталось: 1)\"Воспоминания\", 2)\"Тихая "
                          "заводь\", 3)\"Рысь\", 4)\"Всё о любви\", 5)\"Земная радуга\"."}},
                        {"3", digit(3), {}, {"Взято: 3)\"Рысь\".\nГод: в)1923."}},
                        {"Return",
                         key(kReturn),
                         {},
                         {"Верно!\n3)\"Рысь\" – в)1923.\nОсталось: 1)\"Воспоминания\", 2)\"Тихая "
                          "заводь\", 4)\"Всё о любви\", 5)\"Земная радуга\"."}},
                        {"1", digit(1), {}, {"Взято: 1)\"Воспоминания\".\nГод: д)1952."}},
                        {"Down", key(kDown), {}, {"Год: а)1931, для 1)\"Воспоминания\"."}},
                        {"Return",
                         key(kReturn),
                         {},
                         {"Верно!\n1)\"Воспоминания\" – а)1931.\nОсталось: 2)\"Тихая заводь\", "
                          "4)\"Всё о любви\", 5)\"Земная радуга\"."}},
                        {"4", digit(4), {}, {"Взято: 4)\"Всё о любви\".\nГод: д)1952."}},
                        {"Down", key(kDown), {}, {"Год: г)1946, для 4)\"Всё о любви\"."}},
                        {"Return",
                         key(kReturn),
                         {},
                         {"Верно!\n4)\"Всё о любви\" – г)1946.\nОсталось: 2)\"Тихая заводь\", "
                          "5)\"Земная радуга\"."}},
                        {"5", digit(5), {}, {"Взято: 5)\"Земная радуга\".\nГод: д)1952."}},
                        {"Return",
                         key(kReturn),
                         {},
                         {"Верно!\n5)\"Земная радуга\" – д)1952.\nОсталось: 2)\"Тихая заводь\"."}},
                        {"2", digit(2), {}, {"Взято: 2)\"Тихая заводь\".\nГод: б)1921."}},
                        {"Return",
                         key(kReturn),
                         {},
                         {"Верно!\n" + statements + "\n2)\"Тихая заводь\" – б)1921."}},
                    });
    } else {
        using enum Name;
        play.insert(
            play.end(),
            {
                {"a press on 3)Рысь", pointer(Label15, true, true), {}, {"Взято: 3)\"Рысь\"."}},
                {"over д)1952", pointer(Label21, false), {}, {"Год: д)1952, для 3)\"Рысь\"."}},
                {"over в)1923", pointer(Label18, false), {}, {"Год: в)1923, для 3)\"Рысь\"."}},
                {"released there",
                 pointer(Label18, false, true),
                 {},
                 {"Верно!\n3)\"Рысь\" – в)1923.\nОсталось: 1)\"Воспоминания\", 2)\"Тихая заводь\", "
                  "4)\"Всё о любви\", 5)\"Земная радуга\"."}},
            });
        // Each drop leaves the titles after it; the last one brings the statements,
        // told before its pair.
        for (const auto& [title, caption, year, yearCaption, after] :
             {std::tuple{Label13, "1)\"Воспоминания\"", Label19, "а)1931",
                         QString("Осталось: 2)\"Тихая заводь\", 4)\"Всё о любви\", "
                                 "5)\"Земная радуга\".")},
              {Label17, "4)\"Всё о любви\"", Label20, "г)1946",
               "Осталось: 2)\"Тихая заводь\", 5)\"Земная радуга\"."},
              {Label16, "5)\"Земная радуга\"", Label21, "д)1952", "Осталось: 2)\"Тихая заводь\"."},
              {Label14, "2)\"Тихая заводь\"", Label22, "б)1921", QString()}}) {
            play.insert(
                play.end(),
                {
                    {QString("a press on ") + caption,
                     pointer(title, true, true),
                     {},
                     {QString("Взято: %1.").arg(caption)}},
                    {QString("over ") + yearCaption,
                     pointer(year, false),
                     {},
                     {QString("Год: %1, для %2.").arg(yearCaption, caption)}},
                    {"released there",
                     pointer(year, false, true),
                     {},
                     {after.isEmpty()
                          ? QString("Верно!\n%1\n%2 – %3.").arg(statements, caption, yearCaption)
                          : QString("Верно!\n%1 – %2.\n%3").arg(caption, yearCaption, after)}},
                });
        }
    }
    play.insert(play.end(),
                {
                    // An answer hands the focus to the window, named with its news; Tab
                    // goes on to the next statement's box, named as ever.
                    {"Tab", key(kTab), {"Верно: Любимый жанр Зэнни - миниатюра"}, {}},
                    {"Space",
                     key(kSpace),
                     {"Правильно!\nОтвечено: Любимый жанр Зэнни - миниатюра.\nВаш ответ: "
                      "Верно.\nВикторина о жизни и творчестве Зэнни"},
                     {}},
                    {"Tab", key(kTab), {"Верно: Зэнни считала себя юмористкой"}, {}},
                    {"Space",
                     key(kSpace),
                     {"Неправильно!\nОтвечено: Зэнни считала себя юмористкой.\nВаш ответ: "
                      "Верно.\nВикторина о жизни и творчестве Зэнни"},
                     {}},
                    {"Tab",
                     key(kTab),
                     {"Верно: Рассказы Зэнни были настолько популярны, что даже "
                      "существовали духи и конфеты с её именем."},
                     {}},
                    // The last box greys with none after it to take the focus: the window does.
                    {"Space",
                     key(kSpace),
                     {"Викторина о жизни и творчестве Зэнни"},
                     {"Правильно!\nНормально.\n3 и восемь десятых баллов.\nОтвечено: Рассказы "
                      "Зэнни были настолько популярны, что даже существовали духи и конфеты с её "
                      "именем.\nВаш ответ: Верно."}},
                });

    const QRect windowBox(x.origin(*window), x.size(*window));
    QString focusName = "СТАРТ";
    // What is wrong with the tree on this screen, if anything.
    const auto treeWrong = [&](const QString& screen) -> QString {
        const QStringList lines = client.ask("tree", "end");
        qInfo().noquote() << screen + ":\n" + lines.join('\n');
        if (lines.isEmpty() || lines.last() != "end\t0") {
            return screen + ": the client's calls failed";
        }
        const QString faults =
            treeFaults(elementsOf(lines), windowBox, scale, client.focusOnWindow(), focusName);
        return faults.isEmpty() ? QString() : screen + ": " + faults;
    };
    QString wrong = treeWrong("the start screen");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    (void)client.takeFocusNames();
    (void)notifications.take();
    for (const Heard& step : play) {
        step.act();
        QStringList notices;
        // Until all that is due has come, then a while longer for anything told twice.
        (void)QTest::qWaitFor(
            [&] {
                notices << notifications.take();
                return notices.size() >= step.notices.size() &&
                       client.focusNames().size() >= step.focusNames.size();
            },
            20000);
        QTest::qWait(700);
        notices << notifications.take();
        const QStringList focusNames = client.takeFocusNames();
        qInfo().noquote() << step.input + ": focus «" + focusNames.join("», «") + "»; notices «" +
                                 notices.join("», «") + "»";
        if (!focusNames.isEmpty()) {
            focusName = focusNames.last();
        }
        wrong = treeWrong("after " + step.input);
        QCOMPARE(focusNames, step.focusNames);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(notices.size(), step.notices.size());
        for (qsizetype i = 0; i < notices.size(); ++i) {
            QVERIFY2(LoggedNotifications::isTold(step.notices[i], notices[i]),
                     qPrintable(step.input + ": told «" + notices[i] + "», not «" +
                                step.notices[i] + "»"));
        }
    }
    x.closeWindow(*window);
    QVERIFY(running->process.waitForFinished(60000));
    QCOMPARE(running->process.exitCode(), 0);
}

// A client that walks the whole tree again and again, as screen readers do,
// while the quiz is played: it gets every answer, and the play goes on.
void WineProgramTest::aClientWalkingTheTreeHangsNothing() {
    Connection x;
    std::optional<xcb_window_t> window;
    const std::unique_ptr<Program> running = start(x, window);
    QVERIFY2(window, "zenni.exe showed no window");
    UiaClient walking;
    QCOMPARE(walking.started(), "ready");
    UiaClient watching;
    QCOMPARE(watching.started(), "ready");
    // Walking all through the play, which takes about ten seconds.
    constexpr int kWalking = 20000;
    walking.tell("hammer " + QByteArray::number(kWalking));
    WindowDriver linux;
    const auto plan = planRun(3, 5, 3);
    const auto play = [&](const Step& step) { playAtAPlayersPace(x, *window, step, linux); };
    for (const Step& step : plan.startAndQuestions) {
        play(step);
    }
    for (const Step& step : plan.drops) {
        play(step);
    }
    QTRY_VERIFY(linux.isShown(Name::Check1));
    // A second client is answered all the while.
    QVERIFY(!watching.ask("tree", "end").isEmpty());
    for (const Step& step : plan.statements) {
        play(step);
    }
    QTRY_VERIFY(linux.isShown(Name::Image2));
    const QStringList walked = walking.answerEnding("walked", kWalking + 120000);
    QVERIFY2(!walked.isEmpty(), "the walking client did not answer");
    const QStringList counts = walked.last().split('\t');
    qInfo("%s walks of the whole tree, %s calls failed, the longest %s ms",
          qPrintable(counts.value(1)), qPrintable(counts.value(2)), qPrintable(counts.value(3)));
    QVERIFY(counts.value(1).toInt() > 0);
    QCOMPARE(counts.value(2).toInt(), 0);
    // The play reached the result, as a screen reader reads it.
    const QStringList result = watching.ask("tree", "end");
    QVERIFY2(std::ranges::any_of(result,
                                 [](const QString& line) {
                                     return line.contains("\tВаш результат 5") &&
                                            line.endsWith(" баллов - ПРЕВОСХОДНО!");
                                 }),
             qPrintable(result.join('\n')));
    x.closeWindow(*window);
    QVERIFY(running->process.waitForFinished(60000));
    QCOMPARE(running->process.exitCode(), 0);
}

// The folders a file name in Wine's file trace (WINEDEBUG=+file) names: every
// absolute path it mentions, in Windows' own spelling, lower-cased.
QStringList pathsIn(const QByteArray& trace) {
    static const QRegularExpression named(
        R"re(L"(?:\\\\\\\\[?.]\\\\|\\\\\?\?\\\\)?([A-Za-z]:(?:\\\\[^"]*)?)")re");
    QStringList paths;
    for (const QRegularExpressionMatch& match : named.globalMatch(QString::fromUtf8(trace))) {
        paths << match.captured(1).replace(R"(\\)", R"(\)").toLower();
    }
    paths.removeDuplicates();
    return paths;
}

// On a PC that many accounts share, any of them may make a folder at a drive's
// root: the program must look for nothing but in its own folder and Windows'
// own. Played to the result with Wine tracing every file it opens or looks for,
// started in C:\ (whose drive's root the toolkit's own build prefix, \zenni-qt,
// would be on), with logging rules planted where that prefix would put them.
void WineProgramTest::looksNowhereOutsideItsFolder() {
    // The settings the Linux window beside it, which tells the result screen, has.
    QVERIFY(setRegistry(R"(HKCU\Control Panel\International)", "sDecimal", ","));
    QVERIFY(setRegistry(R"(HKCU\Control Panel\Colors)", "Hilight", rgbOf(linuxDesktop.highlight)));
    QVERIFY(setRegistry(R"(HKCU\Control Panel\Colors)", "HilightText",
                        rgbOf(linuxDesktop.highlightedText)));
    QPalette desktop = QGuiApplication::palette();
    desktop.setColor(QPalette::Highlight, linuxDesktop.highlight);
    desktop.setColor(QPalette::HighlightedText, linuxDesktop.highlightedText);
    QGuiApplication::setPalette(desktop);
    QVERIFY(restartWine());
    const QDir driveC(qEnvironmentVariable("WINEPREFIX") + "/drive_c");
    const QString planted = driveC.filePath("zenni-qt/qtlogging.ini");
    QVERIFY(QDir().mkpath(QFileInfo(planted).path()));
    const auto unplant = qScopeGuard([&] { QDir(QFileInfo(planted).path()).removeRecursively(); });
    {
        QFile rules(planted);
        QVERIFY(rules.open(QIODevice::WriteOnly));
        rules.write("[Rules]\nqt.highdpi.debug=true\n");
    }
    // What the category then tells at every start (it warns of nothing).
    const QString plantedCategory = "qt.highdpi: ";
    Connection x;
    const auto run = [&](QProcessEnvironment environment, bool play) -> QByteArray {
        environment.insert("WINEDEBUG", "-all,+file");
        // The toolkit's messages on its error output, beside the trace, rather
        // than to a debugger; Wine hands it its variables under its own prefix.
        environment.insert("WINEQT_FORCE_STDERR_LOGGING", "1");
        environment.insert("WINEQT_QPA_PLATFORM", "windows:fontengine=freetype"); // as start()
        std::optional<xcb_window_t> window;
        const std::unique_ptr<Program> running =
            launch(x, window, environment, "sh",
                   {"-c", R"(cd "$1" && exec wine "$2")", "sh", driveC.path(), exe},
                   QProcess::MergedChannels);
        if (!window) {
            return {};
        }
        if (play) {
            WindowDriver linux(",");
            const auto plan = planRun(3, 5, 3);
            for (const auto* steps : {&plan.startAndQuestions, &plan.drops, &plan.statements}) {
                for (const Step& step : *steps) {
                    playAtAPlayersPace(x, *window, step, linux);
                }
            }
            if (!QTest::qWaitFor([&] { return linux.isShown(Name::Image2); }, 20000) ||
                differing(x, *window, linux, "result").outsideControls != 0) {
                return {};
            }
        }
        x.closeWindow(*window);
        (void)running->process.waitForFinished(60000);
        return running->process.readAll();
    };

    // The planted rules, read as the toolkit's logging rules, would show.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("WINEQT_LOGGING_CONF", R"(C:\zenni-qt\qtlogging.ini)");
    const QByteArray rulesRead = run(environment, false);
    QVERIFY2(!rulesRead.isEmpty(), "zenni.exe showed no window");
    QVERIFY2(QString::fromUtf8(rulesRead).contains(plantedCategory),
             "the planted rules change nothing even when given");

    const QByteArray trace = run(QProcessEnvironment::systemEnvironment(), true);
    QVERIFY2(!trace.isEmpty(), "zenni.exe showed no window, or did not play to the result");
    QVERIFY2(!QString::fromUtf8(trace).contains(plantedCategory), "the planted rules were read");
    const QString folder =
        QString("z:" + QFileInfo(exe).absolutePath()).replace('/', '\\').toLower();
    const QStringList paths = pathsIn(trace);
    QStringList outside;
    for (const QString& path : paths) {
        const bool allowed = path == folder || path.startsWith(folder + '\\') ||
                             folder.startsWith(path + '\\') ||   // the folders on the way to it
                             path == "c:" || path == R"(c:\)" || // the drive, as the current folder
                             path.startsWith(R"(c:\windows\)") || path.startsWith(R"(c:\users\)") ||
                             path.startsWith(R"(c:\programdata\)") ||
                             // Wine's own fonts, where Windows has them in C:\windows\fonts.
                             path.startsWith(R"(z:\usr\share\fonts\)") ||
                             path.startsWith(R"(z:\usr\share\wine\)") ||
                             // The toolkit's resource folder of icons, ":/icons", asked of the
                             // file system by its name once: no folder on Windows is called ":".
                             path == R"(c:\:\icons)";
        if (!allowed) {
            outside << path;
        }
    }
    qInfo("%lld paths in the trace", qlonglong(paths.size()));
    QVERIFY2(outside.isEmpty(), qPrintable("looked for outside its folder: " + outside.join(", ")));
}

// The programs that Windows lists as installed, as `reg export` writes them:
// each Uninstall entry's values, keyed by the entry's own registry key, so that
// two entries of one name (an older version kept beside the new) stay two.
QMap<QString, QMap<QString, QString>> installedPrograms() {
    const QString file = QDir(qEnvironmentVariable("WINEPREFIX")).filePath("uninstall.reg");
    const auto removeFile = qScopeGuard([&] { QFile::remove(file); });
    if (!wine({"reg", "export", R"(HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall)", file,
               "/y"})) {
        return {};
    }
    QFile exported(file);
    if (!exported.open(QIODevice::ReadOnly)) {
        return {};
    }
    // UTF-16 with a byte-order mark, as Windows' own reg writes it.
    const QByteArray bytes = exported.readAll();
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    QMap<QString, QMap<QString, QString>> programs;
    QMap<QString, QString> values;
    static const QRegularExpression value(R"re(^"([^"]+)"="(.*)"$)re");
    const auto keep = [&] {
        if (values.contains("DisplayName")) {
            programs[values["key"]] = values;
        }
        values.clear();
    };
    for (const QString& rawLine : text.split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith('[')) {
            keep();
            values["key"] = line.mid(1, line.size() - 2);
        } else if (const auto match = value.match(line); match.hasMatch()) {
            values[match.captured(1)] = match.captured(2);
        }
    }
    keep();
    return programs;
}

// The Uninstall entries that name the quiz, whatever their keys.
QList<QMap<QString, QString>>
entriesOfTheQuiz(const QMap<QString, QMap<QString, QString>>& programs) {
    QList<QMap<QString, QString>> entries;
    for (const QMap<QString, QString>& values : programs) {
        if (values.value("DisplayName").contains("Зэнни")) {
            entries << values;
        }
    }
    return entries;
}

// What a school's deployment does with the package, silently: install the
// older version, then this one over it, start the program from where it went,
// and uninstall it. The prefix is as it was before, save what Wine itself
// keeps of a package that has come and gone.
void WineProgramTest::installsUpgradesAndUninstallsSilently() {
    const QDir built = QFileInfo(exe).dir();
    const QStringList packages = built.entryList({"zenni-*-windows-x86_64.msi"}, QDir::Files);
    QCOMPARE(packages.size(), 1);
    const QString package = built.filePath(packages.first());
    const QString older = built.filePath("tests/zenni-older.msi");
    QVERIFY2(QFileInfo::exists(older), "no older package: build with ZENNI_WINDOWS_TESTS=ON");
    const QString version = packages.first().section('-', 1, 1);
    const QDir installed(qEnvironmentVariable("WINEPREFIX") + "/drive_c/Program Files/Зэнни");
    QVERIFY(restartWine());
    const QStringList before = prefixState();

    QVERIFY2(wine({"msiexec", "/i", older, "/qn"}), "the older package did not install");
    const QList<QMap<QString, QString>> olderEntries = entriesOfTheQuiz(installedPrograms());
    QCOMPARE(olderEntries.size(), 1);
    QCOMPARE(olderEntries.first().value("DisplayVersion"), "0.0.1");
    QVERIFY2(wine({"msiexec", "/i", package, "/qn"}), "the package did not install over the older");
    // The older one replaced, not kept beside it: one entry of the quiz's, the new.
    const QList<QMap<QString, QString>> entries = entriesOfTheQuiz(installedPrograms());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().value("DisplayVersion"), version);
    QCOMPARE(entries.first().value("Publisher"), "The Zenni developers");
    QVERIFY(QFileInfo::exists(installed.filePath("zenni.exe")));
    QVERIFY(QFileInfo::exists(installed.filePath("LICENSES/mingw-w64.txt")));
    // The shortcut, per machine; Wine puts it in the user's own menu instead.
    const QString shortcut = "Microsoft/Windows/Start Menu/Programs/Зэнни.lnk";
    const QDir driveC(qEnvironmentVariable("WINEPREFIX") + "/drive_c");
    QStringList menus{driveC.filePath("ProgramData/" + shortcut)};
    for (const QString& user :
         QDir(driveC.filePath("users")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        menus << driveC.filePath("users/" + user + "/AppData/Roaming/" + shortcut);
    }
    QVERIFY2(std::any_of(menus.begin(), menus.end(),
                         [](const QString& menu) { return QFileInfo::exists(menu); }),
             "no shortcut «Зэнни» in the Start menu");

    {
        Connection x;
        std::optional<xcb_window_t> window;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("WINEQT_QPA_PLATFORM", "windows:fontengine=freetype");
        const std::unique_ptr<Program> running =
            launch(x, window, environment, "wine", {R"(C:\Program Files\Зэнни\zenni.exe)"});
        QVERIFY2(window, "the installed zenni.exe showed no window");
        x.closeWindow(*window);
        QVERIFY(running->process.waitForFinished(60000));
        QCOMPARE(running->process.exitCode(), 0);
    }

    QVERIFY2(wine({"msiexec", "/x", package, "/qn"}), "the package did not uninstall");
    QVERIFY(entriesOfTheQuiz(installedPrograms()).isEmpty());
    QVERIFY(!installed.exists());
    QVERIFY(restartWine());
    const QString left = changes(before, prefixState());
    if (!left.isEmpty()) {
        qInfo("the prefix changed:\n%s", qPrintable(left));
    }
    QVERIFY2(left.isEmpty(), "the package left something behind");
}

int main(int argc, char* argv[]) {
    if (argc < 2) {
        qCritical("usage: tst_wine_program ZENNI_EXE [QtTest options]");
        return 2;
    }
    exe = QString::fromLocal8Bit(argv[1]);
    // The Linux window offscreen, with the quiz's own face alone; Wine's is on X.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", ZENNI_NO_SYSTEM_FONTS);
    QApplication app(argc, argv);
    linuxDesktop = {QGuiApplication::palette().color(QPalette::Highlight),
                    QGuiApplication::palette().color(QPalette::HighlightedText)};
    WineProgramTest test;
    QStringList arguments = app.arguments();
    arguments.removeAt(1);
    return QTest::qExec(&test, arguments);
}

#include "tst_wine_program.moc"
