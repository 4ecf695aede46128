#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Runs a Windows program of the tests under Wine: CTest's emulator for the
# Windows build. WINEPREFIX names the tests' own prefix (run-wine-tests.sh makes
# it); QtTest's output comes to stderr rather than the debugger's stream.
set -euo pipefail
: "${WINEPREFIX:?run the Windows tests through tests/windows/run-wine-tests.sh}"
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
export QT_FORCE_STDERR_LOGGING=1
# Wine keeps the toolkit's own variables (QT_*) from the Windows program unless
# they come as WINEQT_*, which it hands over without the prefix.
for name in $(compgen -e); do
    if [[ $name == QT_* ]]; then
        export "WINE$name=${!name}"
    fi
done
exec wine "$@"
