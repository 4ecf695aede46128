#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Runs atspi_player.py against PROGRAM on a fresh X server inside a fresh D-Bus
# session, with Qt's accessibility bridge on, as under a desktop with a screen reader.
set -euo pipefail
program=$1
here=$(dirname "$0")
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export GSETTINGS_BACKEND=memory
unset QT_QPA_PLATFORM
# Russian regional settings: the score is written with a decimal comma.
exec env LANG=ru_RU.UTF-8 xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -nolisten tcp" \
    dbus-run-session -- /usr/bin/python3 "$here/atspi_player.py" "$program"
