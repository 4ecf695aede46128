// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// Start-up benchmark, run on an X server (scripts/bench runs it under Xvfb).
// Starts the quiz and two floors in turns (a bare window with one label, and the
// quiz's start screen drawn plainly) and measures, from outside:
//  - the time from exec to the first frame painted into the 860 x 357 window
//    (the first Damage event on it), and the peak resident memory then (VmHWM);
//  - the resident memory once the window is idle (no frame for half a second),
//    when the work left for just after the first frame is done too;
//  - for the quiz, the time from a click on the start button (XTEST) to the
//    changed frame.
// Prints the medians and the ratios of the quiz to each floor.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double firstFrameMs = 0;
    double peakMemoryMiB = 0;
    double idleMemoryMiB = 0;
    std::optional<double> inputToFrameMs;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A memory figure of /proc/PID/status ("VmHWM:" the peak, "VmRSS:" now), in MiB.
double memoryMiB(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0) {
            return std::stod(line.substr(field.size())) / 1024.0;
        }
    }
    return 0;
}

class Display {
public:
    Display()
        : xcb_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(xcb_)) {
            std::fprintf(stderr, "no X server: run under xvfb-run (scripts/bench does)\n");
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(xcb_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(xcb_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_query_version_reply(xcb_, xcb_damage_query_version(xcb_, 1, 1), nullptr);
        damageEvent_ =
            xcb_get_extension_data(xcb_, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
        xcb_flush(xcb_);
    }
    ~Display() { xcb_disconnect(xcb_); }

    // One run: spawn, wait for the first frame, optionally click and wait again.
    Sample run(const std::string& program, bool clickStart) {
        Sample sample;
        const Clock::time_point start = Clock::now();
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            std::perror("posix_spawn");
            std::exit(2);
        }
        xcb_window_t window = XCB_NONE;
        xcb_damage_damage_t damage = XCB_NONE;
        bool painted = false;
        while (!painted) {
            xcb_generic_event_t* event = xcb_wait_for_event(xcb_);
            if (!event) {
                std::exit(3);
            }
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watch the window from its creation, so that no paint is missed.
                auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                if (created->width == 860 && created->height == 357 && window == XCB_NONE) {
                    window = created->window;
                    damage = xcb_generate_id(xcb_);
                    xcb_damage_create(xcb_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(xcb_);
                }
            } else if (type == damageEvent_ && window != XCB_NONE) {
                sample.firstFrameMs = msSince(start);
                sample.peakMemoryMiB = memoryMiB(pid, "VmHWM:");
                painted = true;
            }
            free(event);
        }
        settle(damage, 0, 500);
        sample.idleMemoryMiB = memoryMiB(pid, "VmRSS:");
        if (clickStart) {
            sample.inputToFrameMs = clickAndWait(window, damage);
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        drain();
        return sample;
    }

private:
    // Presses and releases the start button (the middle of its box, 5280 + 2175 / 2
    // and 960 + 615 / 2 twips), and times the release to the next frame.
    double clickAndWait(xcb_window_t window, xcb_damage_damage_t damage) {
        settle(damage, 300);
        auto* where = xcb_translate_coordinates_reply(
            xcb_, xcb_translate_coordinates(xcb_, window, root_, 424, 84), nullptr);
        xcb_test_fake_input(xcb_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, where->dst_x,
                            where->dst_y, 0);
        free(where);
        xcb_test_fake_input(xcb_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(xcb_);
        settle(damage, 100);
        const Clock::time_point released = Clock::now();
        xcb_test_fake_input(xcb_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(xcb_);
        for (;;) {
            xcb_generic_event_t* event = xcb_wait_for_event(xcb_);
            const bool damaged = event && (event->response_type & 0x7f) == damageEvent_;
            free(event);
            if (damaged) {
                return msSince(released);
            }
        }
    }

    // Lets paints in flight arrive and acknowledges them, for `ms` milliseconds,
    // and then until none has come for `quietMs`.
    void settle(xcb_damage_damage_t damage, int ms, int quietMs = 0) {
        Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
        const auto quietUntil = [&] { return Clock::now() + std::chrono::milliseconds(quietMs); };
        until = std::max(until, quietUntil());
        while (Clock::now() < until) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(xcb_)) {
                if ((event->response_type & 0x7f) == damageEvent_) {
                    until = std::max(until, quietUntil());
                }
                free(event);
            }
            xcb_damage_subtract(xcb_, damage, XCB_NONE, XCB_NONE);
            xcb_flush(xcb_);
            const timespec pause{0, 2'000'000};
            nanosleep(&pause, nullptr);
        }
    }

    void drain() { xcb_aux_sync(); }
    void xcb_aux_sync() {
        free(xcb_get_input_focus_reply(xcb_, xcb_get_input_focus(xcb_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(xcb_)) {
            free(event);
        }
    }

    xcb_connection_t* xcb_;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

// One program's samples, and the quiz's ratios to it run by run.
struct Series {
    std::string program;
    std::vector<double> frame, memory, idle, frameRatio, memoryRatio, idleRatio;
};

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ZENNI BARE_FLOOR SAME_SCREEN_FLOOR [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string zenni = argv[1];
    std::vector<Series> floors(2);
    floors[0].program = argv[2];
    floors[1].program = argv[3];
    const int runs = argc > 4 ? std::atoi(argv[4]) : 21;

    Display display;
    display.run(zenni, false); // warm the caches once for all
    for (const Series& floor : floors) {
        display.run(floor.program, false);
    }
    std::vector<double> frameZ, memoryZ, idleZ, input;
    for (int i = 0; i < runs; ++i) {
        // The quiz first, in the middle or last in turn, so that none always
        // follows another.
        const int quizAt = i % 3;
        Sample z;
        std::vector<Sample> f(floors.size());
        for (int slot = 0, next = 0; slot <= int(floors.size()); ++slot) {
            if (slot == quizAt) {
                z = display.run(zenni, true);
            } else {
                f[std::size_t(next)] = display.run(floors[std::size_t(next)].program, false);
                ++next;
            }
        }
        frameZ.push_back(z.firstFrameMs);
        memoryZ.push_back(z.peakMemoryMiB);
        idleZ.push_back(z.idleMemoryMiB);
        input.push_back(*z.inputToFrameMs);
        for (std::size_t k = 0; k < floors.size(); ++k) {
            floors[k].frame.push_back(f[k].firstFrameMs);
            floors[k].memory.push_back(f[k].peakMemoryMiB);
            floors[k].frameRatio.push_back(z.firstFrameMs / f[k].firstFrameMs);
            floors[k].memoryRatio.push_back(z.peakMemoryMiB / f[k].peakMemoryMiB);
            floors[k].idle.push_back(f[k].idleMemoryMiB);
            floors[k].idleRatio.push_back(z.idleMemoryMiB / f[k].idleMemoryMiB);
        }
    }
    std::printf("runs: %d of each, in turns\n", runs);
    std::printf("%-28s %10s %12s %8s %12s %8s\n", "median", "zenni", "bare window", "ratio",
                "same screen", "ratio");
    std::printf("%-28s %10.1f %12.1f %8.3f %12.1f %8.3f\n", "exec to first frame, ms",
                median(frameZ), median(floors[0].frame), median(floors[0].frameRatio),
                median(floors[1].frame), median(floors[1].frameRatio));
    std::printf("%-28s %10.1f %12.1f %8.3f %12.1f %8.3f\n", "peak memory then, MiB",
                median(memoryZ), median(floors[0].memory), median(floors[0].memoryRatio),
                median(floors[1].memory), median(floors[1].memoryRatio));
    std::printf("%-28s %10.1f %12.1f %8.3f %12.1f %8.3f\n", "resident once idle, MiB",
                median(idleZ), median(floors[0].idle), median(floors[0].idleRatio),
                median(floors[1].idle), median(floors[1].idleRatio));
    std::printf("%-28s %10.1f\n", "click to changed frame, ms", median(input));
    std::printf("ratios are medians of the runs' ratios; targets: within 1.02 of the same "
                "screen drawn plainly, input <= 16 ms\n");
    return 0;
}
