#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Runs the Windows build's tests under Wine: the model, quiz and window tests
# (CTest, with tests/windows/wine.sh as the emulator), then, given PLAYER, the
# real zenni.exe played by it (tst_wine_program). All in namespaces of their own
# (tests/support/own-display.sh), on an X server of their own, in a new Wine
# prefix set as Windows 10 with Russian regional settings' decimal comma.
#   tests/windows/run-wine-tests.sh WINDOWS_BUILD [PLAYER [QtTest options...]]
# ZENNI_WINE_CTEST=0 runs the player alone, ZENNI_WINE_CTEST=REGEX only the
# CTest tests that match.
set -euo pipefail
here=$(realpath "$(dirname "$0")")
if [ "${1:-}" != --inside ]; then
    build=$(realpath "$1")
    player=${2:+$(realpath "$2")}
    shift $(($# < 2 ? $# : 2))
    exec "$here/../support/own-display.sh" "$0" --inside "$build" "$player" "$@"
fi
build=$2
player=$3
shift 3

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() {
    wineserver -k 2>/dev/null || true
    kill %1 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -nolock -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
export DISPLAY=:$(cat "$work/display")

started=$(date +%s)
wineboot -i >/dev/null 2>&1
# Qt 6 asks for Windows 10; a new prefix says Windows 7.
wine winecfg /v win10 >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d , /f >/dev/null 2>&1
# One Wine server for all the tests, and Wine's services, started here: those a
# test started would hold CTest's output pipes open after the test.
wineserver -w
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
echo "== a Wine prefix made in $(($(date +%s) - started)) s ($(wine --version))"

status=0
case ${ZENNI_WINE_CTEST:-1} in
0) ;;
1) ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" || status=$? ;;
*) ctest --test-dir "$build" --output-on-failure -R "$ZENNI_WINE_CTEST" || status=$? ;;
esac
if [ -n "$player" ]; then
    # QtTest's watchdog, 300 s a function by default, given what a busy machine
    # may need: a Wine window can take minutes to show there.
    QTEST_FUNCTION_TIMEOUT=900000 "$player" "$build/zenni.exe" "$@" || status=$?
fi
exit $status
