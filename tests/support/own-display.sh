#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Runs [--own-pids] COMMAND... so that the X servers it starts are its own: no other process
# on the machine can reach them or take their display, and it reaches no other
# server. X listens on an abstract socket, which is per network namespace (a
# chroot shares the machine's), and on a socket in /tmp/.X11-unix, which gets a
# folder of its own here. Lock files stay shared, so that two servers never pick
# the same number. With --own-pids, COMMAND also gets a PID namespace of its own;
# it then sees no other server's PID, and must start its servers with -nolock
# (one that meets another's lock file with a PID it cannot see takes it for
# stale, and takes over that display).
set -euo pipefail
if [ "${1:-}" = --inside ]; then
    shift
    mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix
    exec "$@"
fi

mkdir -p /tmp/.X11-unix
namespace=(unshare --net --mount --fork --kill-child)
if [ "${1:-}" = --own-pids ]; then
    shift
    namespace+=(--pid --mount-proc)
fi
if [ "$(id -u)" -ne 0 ]; then
    namespace=(unshare --user --map-root-user "${namespace[@]:1}")
elif ! unshare --mount true 2>/dev/null; then
    # In a chroot "/" is no mount point, and unshare cannot make the mounts of
    # the new namespace private; they stay inside it all the same where no mount
    # propagates to others.
    if grep -q 'shared:' /proc/self/mountinfo; then
        echo "own-display.sh: in a chroot with shared mounts; run it outside" >&2
        exit 1
    fi
    namespace+=(--propagation unchanged)
fi
exec "${namespace[@]}" "$0" --inside "$@"
