#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Builds the Debian package from BUILD_DIR and lists it: the same files as the
# install, under /usr, and dependencies computed from the program's libraries.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
echo "built $(basename "$deb")"
contents=$(dpkg-deb --contents "$deb")
echo "$contents"
status=0
for file in ./usr/bin/zenni ./usr/share/applications/org.zenni.quiz.desktop \
            ./usr/share/metainfo/org.zenni.quiz.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.zenni.quiz.svg \
            ./usr/share/icons/hicolor/64x64/apps/org.zenni.quiz.png; do
    if grep -q " $file\$" <<<"$contents"; then echo "ok   $file"; else echo "FAIL missing $file"; status=1; fi
done
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    if grep -q "$library" <<<"$depends"; then echo "ok   depends on $library"; else echo "FAIL no dependency on $library"; status=1; fi
done
exit $status
