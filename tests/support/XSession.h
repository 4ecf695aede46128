// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// A program seen from outside on an X server, as a window manager sees it: its
// processes, its window and its properties, a real pointer and keyboard
// (XTEST), and what the window shows.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QString>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace zenni::testing {

// `pid` and every process below it.
inline QList<qint64> processTree(qint64 pid) {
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

    // A real key, through XTEST, by its keysym, with the keysyms in `held`
    // (modifiers) held down around it.
    void key(uint32_t keysym, const std::vector<uint32_t>& held = {}) const {
        std::vector<uint8_t> codes;
        for (const uint32_t sym : held) {
            codes.push_back(keycodeOf(sym));
        }
        for (const uint8_t code : codes) {
            xcb_test_fake_input(xcb, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        const uint8_t code = keycodeOf(keysym);
        xcb_test_fake_input(xcb, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(xcb, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        for (auto held = codes.rbegin(); held != codes.rend(); ++held) {
            xcb_test_fake_input(xcb, XCB_KEY_RELEASE, *held, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        free(xcb_get_input_focus_reply(xcb, xcb_get_input_focus(xcb), nullptr)); // sync
    }

    // The keycode that types `keysym` in the server's keyboard map, 0 if none.
    uint8_t keycodeOf(uint32_t keysym) const {
        const xcb_setup_t* setup = xcb_get_setup(xcb);
        const uint8_t first = setup->min_keycode;
        const int count = setup->max_keycode - first + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> map(
            xcb_get_keyboard_mapping_reply(
                xcb, xcb_get_keyboard_mapping(xcb, first, uint8_t(count)), nullptr),
            &free);
        if (!map) {
            return 0;
        }
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
        const int perCode = map->keysyms_per_keycode;
        for (int code = 0; code < count; ++code) {
            for (int i = 0; i < perCode; ++i) {
                if (syms[code * perCode + i] == keysym) {
                    return uint8_t(first + code);
                }
            }
        }
        return 0;
    }

    // Where the window's top-left corner lies on the screen.
    QPoint origin(xcb_window_t window) const {
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> where(
            xcb_translate_coordinates_reply(
                xcb, xcb_translate_coordinates(xcb, window, root(), 0, 0), nullptr),
            &free);
        return where ? QPoint(where->dst_x, where->dst_y) : QPoint();
    }

    // The window's size, as the X server has it.
    QSize size(xcb_window_t window) const {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
            xcb_get_geometry_reply(xcb, xcb_get_geometry(xcb, window), nullptr), &free);
        return geometry ? QSize(geometry->width, geometry->height) : QSize();
    }

    // What the window shows, as the X server holds it (24-bit, no alpha).
    QImage image(xcb_window_t window) const {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
            xcb_get_geometry_reply(xcb, xcb_get_geometry(xcb, window), nullptr), &free);
        if (!geometry) {
            return {};
        }
        std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> pixels(
            xcb_get_image_reply(xcb,
                                xcb_get_image(xcb, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                              geometry->width, geometry->height, ~0u),
                                nullptr),
            &free);
        if (!pixels || pixels->depth != 24 ||
            xcb_get_image_data_length(pixels.get()) < geometry->width * geometry->height * 4) {
            return {};
        }
        return QImage(xcb_get_image_data(pixels.get()), geometry->width, geometry->height,
                      geometry->width * 4, QImage::Format_RGB32)
            .copy();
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

    Program(QProcessEnvironment environment, const QString& command, const QStringList& arguments,
            QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel) {
        environment.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(channels);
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

} // namespace zenni::testing
