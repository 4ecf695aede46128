#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Runs PROGRAM natively on Wayland under sway (headless, drawing with pixman),
# closes its window as a compositor does, by the xdg-shell close request that
# sway's "kill" sends to the window, and requires the program to end with status 0.
# Nothing else can reach the compositor: its socket lies in a folder of this test's own.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

compositor_runtime="$work/compositor"
mkdir -m 700 "$compositor_runtime"
printf 'output HEADLESS-1 resolution 1280x800\n' >"$work/sway.config"
# sway refuses to run as root: there it runs as nobody, in a folder of nobody's.
as_compositor=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$work" "$compositor_runtime"
    chmod 755 "$work"
    as_compositor=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
"${as_compositor[@]}" env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$compositor_runtime" \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway --config "$work/sway.config" >"$work/sway.log" 2>&1 &
for _ in $(seq 100); do
    socket=$(find "$compositor_runtime" -maxdepth 1 -name 'wayland-*' -type s | head -n 1)
    ipc=$(find "$compositor_runtime" -maxdepth 1 -name 'sway-ipc.*' -type s | head -n 1)
    [ -n "$socket" ] && [ -n "$ipc" ] && break
    sleep 0.1
done
if [ -z "${socket:-}" ] || [ -z "${ipc:-}" ]; then
    echo "sway did not start"; cat "$work/sway.log"; exit 1
fi
export SWAYSOCK=$ipc

# The program reaches the compositor by the socket's full path, with a runtime
# folder of its own.
mkdir -m 700 "$work/program"
# Under AddressSanitizer the program is checked for leaks as it exits, with the
# full stacks that the toolkit's own leaks on Wayland need to be told apart.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi
XDG_RUNTIME_DIR="$work/program" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    DBUS_SESSION_BUS_ADDRESS=disabled: "$program" >"$work/program.log" 2>&1 &
pid=$!

# The program's own window, found by its process, not by its title.
shown=no
for _ in $(seq 100); do
    if swaymsg -t get_tree 2>/dev/null | grep -q "\"pid\": $pid,"; then
        shown=yes
        break
    fi
    sleep 0.1
done
if [ "$shown" != yes ]; then
    echo "the program's window never came up"; cat "$work/program.log" "$work/sway.log"; exit 1
fi
sleep 0.5 # the first frame drawn, the icon given
swaymsg "[pid=$pid] kill" >/dev/null

status=0
for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program is still running 30 s after the compositor closed its window"
    kill "$pid"
    status=1
else
    wait "$pid" || status=$?
    echo "the program ended with status $status after the compositor closed its window"
fi
if [ "$status" -ne 0 ]; then
    echo "== the program"; cat "$work/program.log"
    echo "== sway"; cat "$work/sway.log"
    exit 1
fi
