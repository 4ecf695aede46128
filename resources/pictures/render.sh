#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
#
# Turns the SVG sources beside this script into the bitmaps the program compiles
# in: the two pictures as plain 24-bit pixels (binary PPM), each also at twice
# the size,
# and the icon at the sizes a desktop shows it, as PNG for the launcher and as
# plain pixels with alpha (PAM) for the window, which carries them all.
# Needs Debian's librsvg2-bin, imagemagick and fonts-liberation (the book's lettering).
# Run it after changing an SVG and commit the bitmaps with it.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bitmap() { # svg, size, output
    rsvg-convert --width "${2%x*}" --height "${2#*x}" "$1" -o "$work/out.png"
    convert "$work/out.png" -background white -flatten -alpha off -depth 8 "PPM:$3"
}

# Each at its size in the window, and twice that for high-density screens.
bitmap portrait.svg 200x240 portrait.ppm
bitmap portrait.svg 400x480 portrait@2x.ppm
bitmap book.svg 144x185 book.ppm
bitmap book.svg 288x370 book@2x.ppm

# The icons a desktop shows in its menus, in full colour, at the usual sizes.
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "../../data/icons/${size}x${size}"
    rsvg-convert --width "$size" --height "$size" icon.svg -o "../../data/icons/${size}x${size}/org.zenni.quiz.png"
    # ... and the same pixels, plain with alpha, for the window's own icon.
    mkdir -p icons
    convert "../../data/icons/${size}x${size}/org.zenni.quiz.png" -alpha on -depth 8 "PAM:icons/$size.pam"
done
cp icon.svg ../../data/icons/org.zenni.quiz.svg
# ... and all of them in one icon for the Windows program, with the 20 and 40
# px that Windows shows at 125 % (small icons and the taskbar).
for size in 20 40; do
    rsvg-convert --width "$size" --height "$size" icon.svg -o "$work/icon-$size.png"
done
convert $(for size in 16 20 22 24 32 40 48 64 128 256; do
    if [ -f "$work/icon-$size.png" ]; then
        echo "$work/icon-$size.png"
    else
        echo "../../data/icons/${size}x${size}/org.zenni.quiz.png"
    fi
done) ../../windows/zenni.ico
