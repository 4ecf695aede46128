#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Builds the Debian package from BUILD_DIR with the project's CPack settings (the
# ones scripts/package uses) and holds it to what Debian asks of a package:
# lintian with no error and no warning, the files a desktop and a reader of the
# manual expect, and the dependencies the program needs to start.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
echo "built $(basename "$deb"), $(stat -c %s "$deb") bytes"
status=0
ok() { echo "ok   $*"; }
fail() { echo "FAIL $*"; status=1; }

contents=$(dpkg-deb --contents "$deb")
for file in ./usr/bin/zenni ./usr/share/applications/org.zenni.quiz.desktop \
            ./usr/share/metainfo/org.zenni.quiz.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.zenni.quiz.svg \
            ./usr/share/icons/hicolor/64x64/apps/org.zenni.quiz.png \
            ./usr/share/man/man6/zenni.6.gz \
            ./usr/share/doc/zenni/copyright ./usr/share/doc/zenni/changelog.gz; do
    if grep -q " $file\$" <<<"$contents"; then ok "$file"; else fail "missing $file"; fi
done

field() { dpkg-deb --field "$deb" "$1"; }
depends=$(field Depends)
echo "Depends: $depends"
# The platform plugins are only recommended by the toolkit's libraries, yet the
# program cannot start without them.
if grep -qw qt6-qpa-plugins <<<"$depends"; then ok "depends on qt6-qpa-plugins"; else fail "no dependency on qt6-qpa-plugins"; fi
# Each library the program loads comes from a package it depends on, under
# whatever name this release gives that package (libqt6core6, libqt6core6t64...).
for library in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6 libc.so.6 libstdc++.so.6; do
    owner=$(dpkg-query --search "*/$library" 2>/dev/null | head -n 1 | cut -d: -f1)
    if [ -z "$owner" ]; then
        fail "no package here provides $library"
    elif grep -qw "$owner" <<<"$depends"; then
        ok "depends on $owner, for $library"
    else
        fail "no dependency on $owner, which provides $library"
    fi
done
[ "$(field Recommends)" = qt6-wayland ] && ok "recommends qt6-wayland" || fail "Recommends: $(field Recommends)"
for name in Section Priority Homepage Maintainer; do
    [ -n "$(field "$name")" ] && ok "$name: $(field "$name")" || fail "no $name"
done

# The version and the maintainer, set once, reach every file that names them.
tree="$out/tree"
dpkg-deb --extract "$deb" "$tree"
version=$(field Version)
grep -q "<release version=\"$version\"" "$tree/usr/share/metainfo/org.zenni.quiz.metainfo.xml" &&
    ok "metainfo release $version" || fail "metainfo has no release $version"
zcat "$tree/usr/share/doc/zenni/changelog.gz" | head -1 | grep -q "^zenni ($version) " &&
    ok "changelog starts at $version" || fail "changelog does not start at $version"
zcat "$tree/usr/share/doc/zenni/changelog.gz" | grep -qF -- "-- $(field Maintainer)  " &&
    ok "changelog signed by the maintainer" || fail "changelog not signed by $(field Maintainer)"
head -1 "$tree/usr/share/doc/zenni/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
    ok "machine-readable copyright" || fail "copyright is not machine-readable"
manual=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$tree/usr/share/man/man6/zenni.6.gz" 2>&1 >/dev/null)
[ -z "$manual" ] && ok "manual page formats cleanly" || { fail "manual page:"; echo "$manual"; }

# The program finds its libraries where the system keeps them.
runpath=$(readelf --dynamic "$tree/usr/bin/zenni" | grep -E 'RPATH|RUNPATH' || true)
[ -z "$runpath" ] && ok "no RPATH or RUNPATH" || fail "the binary carries $runpath"
modes=$(find "$tree" -mindepth 1 \( -type d -not -perm 0755 \) -o \( -type f -not -perm 0644 -not -path '*/usr/bin/*' \) )
[ -z "$modes" ] && ok "folders 0755, files 0644" || fail "other modes: $modes"

# Debian's own checker: any error or warning fails (informational tags do not).
report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -z "$report" ] || echo "$report"
if grep -qE '^[EW]:' <<<"$report"; then fail "lintian"; else ok "lintian: no error, no warning"; fi
exit $status
