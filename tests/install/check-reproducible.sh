#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Builds the Debian package twice with scripts/package, from two clones of the
# committed tree in SOURCE_DIR at two different paths, one after the other and
# under two umasks, and requires the two packages to be the same, byte for byte.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git clone -q "$source" "$work/first"
git clone -q "$source" "$work/second/at/another/path"
first=$(cd "$work/first" && umask 022 && env -u SOURCE_DATE_EPOCH scripts/package | tail -n 1)
second=$(cd "$work/second/at/another/path" && umask 002 && env -u SOURCE_DATE_EPOCH scripts/package |
    tail -n 1)
sha256sum "$first" "$second"
if cmp -s "$first" "$second"; then
    echo "ok   the two packages are the same"
    exit 0
fi
echo "FAIL the two packages differ"
diff <(dpkg-deb --contents "$first") <(dpkg-deb --contents "$second") || true
exit 1
