// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The real zenni.exe under Wine, on the X server and in the Wine prefix that
// tests/windows/run-wine-tests.sh makes: played by real input (XTEST, through
// Wine's X11 driver) to the result, each screen compared with the same screen
// drawn by the window on Linux, under the regional settings' decimal comma and
// point and the desktop's own highlight colours, each set in the registry; then
// closed by the window system, with status 0, and nothing written in the prefix.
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
// stamps on keys, and the date its display driver writes each time it starts,
// which change whatever runs. Links are left alone: Wine's drives lead to the
// whole machine.
QStringList prefixState() {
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
                           !line.startsWith("\"DriverDateData\"")) {
                    state << info.fileName() + " " + key + " " + line;
                }
            }
        }
    }
    state.sort();
    return state;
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

private:
    // zenni.exe started under Wine, its window found.
    std::unique_ptr<Program> start(Connection& x, std::optional<xcb_window_t>& window);
    // Starts `command` and waits for its window on `x`, and its first frame.
    static std::unique_ptr<Program> launch(Connection& x, std::optional<xcb_window_t>& window,
                                           const QProcessEnvironment& environment,
                                           const QString& command, const QStringList& arguments);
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
    return launch(x, window, environment, "wine", {exe});
}

std::unique_ptr<Program> WineProgramTest::launch(Connection& x, std::optional<xcb_window_t>& window,
                                                 const QProcessEnvironment& environment,
                                                 const QString& command,
                                                 const QStringList& arguments) {
    auto program = std::make_unique<Program>(environment, command, arguments);
    if (program->process.waitForStarted()) {
        (void)QTest::qWaitFor(
            [&] { return (window = x.findWindowOf(program->process.processId())).has_value(); },
            120000);
    }
    QTest::qWait(1000); // the window's first frame, and its icon just after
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
    QVERIFY(setRegistry(R"(HKCU\Control Panel\Desktop)", "LogPixels", QString::number(dpi),
                        "REG_DWORD"));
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
    QVERIFY(wine({"reg", "delete", R"(HKCU\Control Panel\Desktop)", "/v", "LogPixels", "/f"}));
    QVERIFY(restartWine());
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
}

void WineProgramTest::playsToTheResult() {
    QFETCH(QString, separator);
    QFETCH(QColor, highlight);
    QFETCH(QColor, highlightedText);
    QFETCH(QString, result);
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
    WindowDriver linux(separator.toStdString());

    Connection x;
    QVERIFY2(!xcb_connection_has_error(x.xcb), "no X server: run run-wine-tests.sh");
    std::optional<xcb_window_t> window;
    const std::unique_ptr<Program> running = start(x, window);
    QVERIFY2(window, "zenni.exe showed no window");

    const auto plan = planRun(3, 5, 3);
    const auto play = [&](const Step& step) {
        const QPoint from = WindowDriver::centreOf(step.control);
        x.pointer(*window, from, 1, true);
        if (step.onto) {
            x.pointer(*window, (from + WindowDriver::centreOf(*step.onto)) / 2, 0, false);
            x.pointer(*window, WindowDriver::centreOf(*step.onto), 0, false);
        }
        x.pointer(*window, step.onto ? WindowDriver::centreOf(*step.onto) : from, 1, false);
        QTest::qWait(300); // a player's pace: no two clicks taken for a double click
        linux.play(step);
    };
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
