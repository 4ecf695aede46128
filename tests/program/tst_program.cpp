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

#include <QTemporaryDir>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// `pid` and every process below it.
QList<qint64> processTree(qint64 pid) {
    QList<qint64> tree{pid};
    for (qsizetype at = 0; at < tree.size(); ++at) {
        const QString tasks = QString("/proc/%1/task").arg(tree[at]);
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile children(tasks + "/" + task + "/children");
            if (children.open(QIODevice::ReadOnly)) {
                for (const QByteArray& child : children.readAll().split(' ')) {
                    if (!child.trimmed().isEmpty()) {
                        tree.append(child.trimmed().toLongLong());
                    }
                }
            }
        }
    }
    return tree;
}

struct Connection {
    xcb_connection_t* xcb;
    // The X server of DISPLAY, or the one named.
    explicit Connection(const char* display = nullptr)
        : xcb(xcb_connect(display, nullptr)) {}
    ~Connection() { xcb_disconnect(xcb); }
    xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(xcb)).data->root; }

    xcb_atom_t atom(const char* name) const {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(xcb, xcb_intern_atom(xcb, 0, uint16_t(strlen(name)), name),
                                  nullptr),
            &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray property(xcb_window_t window, const char* name) const {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(
                xcb,
                xcb_get_property(xcb, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20),
                nullptr),
            &free);
        if (!reply) {
            return {};
        }
        return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get())); // in bytes
    }

    std::vector<uint32_t> cardinals(xcb_window_t window, const char* name) const {
        const QByteArray bytes = property(window, name);
        std::vector<uint32_t> values(std::size_t(bytes.size()) / 4);
        if (!values.empty()) { // an absent property: no bytes to copy from
            memcpy(values.data(), bytes.data(), values.size() * 4);
        }
        return values;
    }

    // A real pointer, through XTEST, at a point of the window.
    void pointer(xcb_window_t window, QPoint at, uint8_t button, bool press) const {
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> where(
            xcb_translate_coordinates_reply(
                xcb,
                xcb_translate_coordinates(xcb, window, root(), int16_t(at.x()), int16_t(at.y())),
                nullptr),
            &free);
        xcb_test_fake_input(xcb, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root(), where->dst_x,
                            where->dst_y, 0);
        if (button) {
            xcb_test_fake_input(xcb, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, button,
                                XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        free(xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr)); // sync
    }

    void closeWindow(xcb_window_t window) const {
        xcb_client_message_event_t close{};
        close.response_type = XCB_CLIENT_MESSAGE;
        close.format = 32;
        close.window = window;
        close.type = atom("WM_PROTOCOLS");
        close.data.data32[0] = atom("WM_DELETE_WINDOW");
        close.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(xcb, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&close));
        xcb_flush(xcb);
    }

    // The mapped top-level window with this title.
    // The shown top-level window of the process `pid` or of one it started (the
    // program may run under a tracer), by the process the window names itself.
    std::optional<xcb_window_t> findWindowOf(qint64 pid) const {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(xcb, xcb_query_tree(xcb, root()), nullptr), &free);
        if (!tree) {
            return std::nullopt;
        }
        const QList<qint64> processes = processTree(pid);
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
                xcb_get_window_attributes_reply(xcb, xcb_get_window_attributes(xcb, children[i]),
                                                nullptr),
                &free);
            const auto owner = cardinals(children[i], "_NET_WM_PID");
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                owner.size() == 1 && processes.contains(qint64(owner.front()))) {
                return children[i];
            }
        }
        return std::nullopt;
    }
};

// The program started on the X server (not on the offscreen platform the tests
// themselves run on), and killed if a test fails before it has ended.
struct Program {
    QProcess process;

    Program(QProcessEnvironment environment, const QString& command, const QStringList& arguments) {
        environment.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(command, arguments);
    }
    ~Program() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
};

// An X server of the test's own. D-Bus launches a session bus for a program that
// finds none and records it on the X server, where every later program on that
// server finds it: on a shared server, one program's writes would hide the next's.
struct OwnXServer {
    QProcess process;
    QByteArray display;

    OwnXServer() {
        // With -displayfd the server writes its display number once it is ready.
        process.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                               "-nolisten", "local"});
        if (process.waitForStarted() && process.waitForReadyRead(20000)) {
            display = ":" + process.readLine().trimmed();
        }
    }
    ~OwnXServer() {
        process.terminate();
        process.waitForFinished();
    }
};

} // namespace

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

    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(x.xcb, xcb_get_geometry(x.xcb, *window), nullptr), &free);
    QCOMPARE(geometry->width, 860);
    QCOMPARE(geometry->height, 357);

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
