#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Installs the build in BUILD_DIR into a scratch folder and checks what a desktop
# finds there, with the desktop's own validators. Any warning fails: the
# validators' exit status alone lets some through.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
id=org.zenni.quiz
expected=(
    bin/zenni
    "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg"
    share/man/man6/zenni.6.gz
    share/doc/zenni/copyright
    share/doc/zenni/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
status=0
for file in "${expected[@]}"; do
    if [ -f "$usr/$file" ]; then echo "ok   installed $file"; else echo "FAIL missing $file"; status=1; fi
done
[ -x "$usr/bin/zenni" ] || { echo "FAIL bin/zenni is not executable"; status=1; }

desktop=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1) || true
if [ -z "$desktop" ]; then echo "ok   desktop-file-validate"; else echo "FAIL desktop-file-validate:"; echo "$desktop"; status=1; fi

if metainfo=$(appstreamcli validate --no-net --pedantic "$usr/share/metainfo/$id.metainfo.xml" 2>&1) &&
   ! grep -qE '^\s*[EW]:' <<<"$metainfo"; then
    echo "ok   appstreamcli validate"
else
    echo "FAIL appstreamcli validate:"; echo "$metainfo"; status=1
fi
exit $status
