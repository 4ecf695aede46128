// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// Starts the real program on an X server of the test's own (the test runs under
// xvfb-run, in namespaces that no other process reaches) and looks at its window
// from outside, as a window manager would, then closes it.
#include <QProcess>
#include <QtTest>

#include "model/Design.h"
#include "support/RunPlan.h"
#include "support/WindowDriver.h"
#include "support/XSession.h"

#include <QTemporaryDir>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using zenni::testing::Connection;
using zenni::testing::OwnXServer;
using zenni::testing::processTree;
using zenni::testing::Program;

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void windowAsTheWindowManagerSeesIt();
    void closesOnEveryScreenAndWritesNothing_data();
    void closesOnEveryScreenAndWritesNothing();
};

void ProgramTest::windowAsTheWindowManagerSeesIt() {
    Connection x;
    QVERIFY2(!xcb_connection_has_error(x.xcb), "no X server: run this test under xvfb-run");

    Program running(QProcessEnvironment::systemEnvironment(), QStringLiteral(ZENNI_PROGRAM), {});
    QProcess& program = running.process;
    QVERIFY(program.waitForStarted());

    std::optional<xcb_window_t> window;
    QTRY_VERIFY_WITH_TIMEOUT((window = x.findWindowOf(program.processId())).has_value(), 20000);

    QCOMPARE(x.size(*window), QSize(860, 357));

    // Fixed size: the smallest and the largest size are both the window's size.
    const auto sizeHints = x.cardinals(*window, "WM_NORMAL_HINTS");
    QVERIFY(sizeHints.size() >= 9);
    constexpr uint32_t kMinSize = 16, kMaxSize = 32;
    QCOMPARE(sizeHints[0] & (kMinSize | kMaxSize), kMinSize | kMaxSize);
    QCOMPARE((std::vector<uint32_t>{sizeHints[5], sizeHints[6], sizeHints[7], sizeHints[8]}),
             (std::vector<uint32_t>{860, 357, 860, 357}));

    // No minimize and no maximize button. (Resizing is ruled out by the size hints.)
    const auto motif = x.cardinals(*window, "_MOTIF_WM_HINTS");
    QVERIFY(motif.size() >= 3);
    constexpr uint32_t kFunctions = 1, kDecorations = 2;
    constexpr uint32_t kFuncAll = 1, kFuncMinimize = 8, kFuncMaximize = 16, kFuncClose = 32;
    constexpr uint32_t kDecorAll = 1, kDecorMinimize = 32, kDecorMaximize = 64;
    QVERIFY(motif[0] & kFunctions);
    QVERIFY(motif[0] & kDecorations);
    QVERIFY(!(motif[1] & kFuncAll) && !(motif[2] & kDecorAll));
    QCOMPARE(motif[1] & (kFuncMinimize | kFuncMaximize), 0u);
    QVERIFY(motif[1] & kFuncClose);
    QCOMPARE(motif[2] & (kDecorMinimize | kDecorMaximize), 0u);

    // The icon at every size the launcher's icon has, each drawn for its size, so
    // that a task bar at any density has a crisp one to take.
    QTRY_VERIFY(!x.cardinals(*window, "_NET_WM_ICON").empty()); // given after the first frame
    const auto icon = x.cardinals(*window, "_NET_WM_ICON");
    QList<int> sizes;
    for (std::size_t at = 0; at + 2 <= icon.size();
         at += 2 + std::size_t(icon[at]) * icon[at + 1]) {
        QCOMPARE(icon[at], icon[at + 1]);
        sizes.append(int(icon[at]));
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));
    // ... and each the launcher's own icon of that size, pixel for pixel.
    for (std::size_t at = 0; at + 2 <= icon.size();
         at += 2 + std::size_t(icon[at]) * icon[at + 1]) {
        const int size = int(icon[at]);
        const QImage launcher =
            QImage(QString("%1/%2x%2/%3.png").arg(ZENNI_LAUNCHER_ICONS).arg(size).arg(ZENNI_APP_ID))
                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(launcher.size(), QSize(size, size));
        int differing = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Compared as the window's pixmap holds them, premultiplied by
                // alpha: a half-transparent pixel comes back from that with its
                // colour rounded, and a transparent one with any colour.
                const QRgb shown = icon[at + 2 + std::size_t(y * size + x)];
                const QRgb drawn = launcher.pixel(x, y);
                differing += qPremultiply(shown) != qPremultiply(drawn);
            }
        }
        QVERIFY2(differing == 0,
                 qPrintable(QString("%1 px differ at %2 px").arg(differing).arg(size)));
    }

    // The close button: the window manager asks the window to close.
    x.closeWindow(*window);

    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void ProgramTest::closesOnEveryScreenAndWritesNothing_data() {
    QTest::addColumn<int>("clicks"); // the start button and the options
    QTest::addColumn<int>("drops");
    QTest::addColumn<int>("answers");
    QTest::newRow("start") << 0 << 0 << 0;
    QTest::newRow("question 1") << 1 << 0 << 0;
    QTest::newRow("question 2") << 2 << 0 << 0;
    QTest::newRow("question 3") << 3 << 0 << 0;
    QTest::newRow("matching board") << 4 << 2 << 0;
    QTest::newRow("statements") << 4 << 5 << 1;
    QTest::newRow("result") << 4 << 5 << 3;
}

// Plays by real input to a screen, closes the window there, and checks that the
// process ended at once with status 0, having opened no file for writing and left
// the player's folders empty.
void ProgramTest::closesOnEveryScreenAndWritesNothing() {
    QFETCH(int, clicks);
    QFETCH(int, drops);
    QFETCH(int, answers);

    OwnXServer server;
    QVERIFY2(server.display.size() > 1, "Xvfb did not start");
    Connection x(server.display.constData());
    QVERIFY(!xcb_connection_has_error(x.xcb));
    QTemporaryDir scratch;
    const QStringList folders{"HOME",          "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                              "XDG_DATA_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DBUS_SESSION_BUS_ADDRESS"); // as on a machine with no session bus
    environment.insert("DISPLAY", QString::fromLatin1(server.display));
    environment.remove("XAUTHORITY");
    for (const QString& folder : folders) {
        QVERIFY(QDir(scratch.path()).mkdir(folder));
        QFile::setPermissions(scratch.filePath(folder), QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
        environment.insert(folder, scratch.filePath(folder));
    }
    const QString trace = scratch.filePath("trace");
    // LeakSanitizer cannot run under ptrace; the run without strace checks leaks.
    if (environment.contains("ASAN_OPTIONS")) {
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    }

    Program running(
        environment, "strace",
        {"-f", "-qq", "-e", "trace=openat,open,creat", "-o", trace, QStringLiteral(ZENNI_PROGRAM)});
    QProcess& program = running.process;
    QVERIFY(program.waitForStarted());
    std::optional<xcb_window_t> window;
    QTRY_VERIFY_WITH_TIMEOUT((window = x.findWindowOf(program.processId())).has_value(), 20000);

    const auto centre = zenni::testing::WindowDriver::centreOf;
    const auto plan = zenni::testing::planRun(3, 5, 3);
    const auto play = [&](const std::vector<zenni::testing::Step>& steps, int count) {
        for (int i = 0; i < count; ++i) {
            const auto& step = steps[std::size_t(i)];
            x.pointer(*window, centre(step.control), 1, true);
            if (step.onto) {
                x.pointer(*window, centre(*step.onto), 0, false);
            }
            x.pointer(*window, centre(step.onto ? *step.onto : step.control), 1, false);
            QTest::qWait(30); // let the program take the input in
        }
    };
    play(plan.startAndQuestions, clicks);
    play(plan.drops, drops);
    QTest::qWait(drops == 5 ? 300 : 0); // Timer1's tick builds the statements
    play(plan.statements, answers);
    QTest::qWait(answers == 3 ? 300 : 0);
    // The pictures and the icon are plain pixels: no image reader's format
    // plugins, and no JPEG library, are mapped into the program at any point.
    const auto isImageReader = [](const QByteArray& line) {
        return line.contains("/imageformats/") || line.contains("libjpeg");
    };
    for (const qint64 process : processTree(program.processId())) {
        QFile maps(QString("/proc/%1/maps").arg(process));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        for (const QByteArray& line : maps.readAll().split('\n')) {
            QVERIFY2(!isImageReader(line), line.constData());
        }
    }

    x.closeWindow(*window);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);

    for (const QString& folder : folders) {
        QVERIFY2(QDir(scratch.filePath(folder))
                     .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 qPrintable(folder + " is not empty"));
    }
    QFile log(trace);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QStringList writes;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const bool forWriting = line.contains("O_WRONLY") || line.contains("O_RDWR") ||
                                line.contains("O_CREAT") || line.contains("creat(");
        if (forWriting && !line.contains("\"/dev/")) {
            writes << QString::fromUtf8(line);
        }
        QVERIFY2(!isImageReader(line), line.constData());
    }
    QVERIFY2(writes.isEmpty(), qPrintable("opened for writing:\n" + writes.join('\n')));
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
