#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Runs PROGRAM natively on Wayland under weston (headless, drawing with pixman,
# with --debug so that weston-screenshooter may take the screen), and has
# CHECKER find the window's frame, as it draws it, in weston's screenshot.
set -euo pipefail
program=$1
checker=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=zenni-test
# weston draws its panel with the system's fonts; the quiz and the checker use
# only their own face (FONTCONFIG_FILE), so that both draw the frame alike.
env -u FONTCONFIG_FILE weston --backend=headless-backend.so --use-pixman --debug \
    --socket="$socket" --width=1280 --height=800 --idle-time=0 >"$work/weston.log" 2>&1 &
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    sleep 0.1
done
export WAYLAND_DISPLAY=$socket
QT_QPA_PLATFORM=wayland DBUS_SESSION_BUS_ADDRESS=disabled: "$program" >"$work/program.log" 2>&1 &

cd "$work"
for _ in $(seq 20); do
    sleep 0.5
    rm -f wayland-screenshot-*.png
    # Neither may hang the test: each try is bounded.
    timeout 20 env -u FONTCONFIG_FILE weston-screenshooter >"$work/shooter.log" 2>&1 || continue
    shot=$(ls wayland-screenshot-*.png 2>/dev/null | head -n 1 || true)
    [ -n "$shot" ] || continue
    if ZENNI_COMPOSITOR_SHOT="$work/$shot" QT_QPA_PLATFORM=offscreen \
        timeout 20 "$checker" foundInTheCompositorsShot >"$work/check.log" 2>&1; then
        cat "$work/check.log"
        exit 0
    fi
done
echo "== the checker"; cat "$work/check.log" 2>/dev/null || true
echo "== the screenshooter"; cat "$work/shooter.log" 2>/dev/null || true
echo "== weston"; cat "$work/weston.log"
echo "== the program"; cat "$work/program.log"
exit 1
