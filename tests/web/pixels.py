#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Screenshots read and compared with the desktop window's references, for
the browser tests."""
import struct
import zlib


def pixels(png):
    """The RGB pixels of an 8-bit, non-interlaced PNG: (width, height, rows)."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    at, data, header = 8, b"", None
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        chunk = png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            data += chunk
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and interlace == 0 and colour in (2, 6), header
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(data)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                up = previous[i]
                corner = previous[i - channels] if i >= channels else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 255
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 255
                else:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[i] = (line[i] + (left if pa <= pb and pa <= pc else
                                          up if pb <= pc else corner)) & 255
        previous = line
        rows.append(bytes(line) if channels == 3 else
                    bytes(b for i in range(0, stride, 4) for b in line[i:i + 3]))
    return width, height, rows


def differing(a, b):
    """How many pixels of `a` and `b` differ at all, and by more than one step
    of one colour: the toolkit's blending of text's edges rounds one way with
    the processor's vector instructions, which the desktop build uses, and may
    round the other way in its portable form, which WebAssembly gets."""
    wa, ha, ra = a
    wb, hb, rb = b
    if (wa, ha) != (wb, hb):
        return wa * ha, wa * ha
    count = beyond = 0
    for row_a, row_b in zip(ra, rb):
        if row_a != row_b:
            for i in range(0, len(row_a), 3):
                if row_a[i:i + 3] != row_b[i:i + 3]:
                    count += 1
                    beyond += any(abs(p - q) > 1 for p, q in zip(row_a[i:i + 3], row_b[i:i + 3]))
    return count, beyond


def resampled(image, width, height):
    """`image` at another size, each pixel the mean of the pixels whose
    centres fall in it (the nearest one where none does)."""
    w, h, rows = image
    sums = [[[0, 0, 0, 0] for _ in range(width)] for _ in range(height)]
    for y in range(h):
        ty = min(height - 1, (2 * y + 1) * height // (2 * h))
        row, target = rows[y], sums[ty]
        for x in range(w):
            cell = target[min(width - 1, (2 * x + 1) * width // (2 * w))]
            cell[0] += row[3 * x]
            cell[1] += row[3 * x + 1]
            cell[2] += row[3 * x + 2]
            cell[3] += 1
    out = []
    for ty in range(height):
        line = bytearray()
        for tx in range(width):
            cell = sums[ty][tx]
            if not cell[3]:
                sx, sy = tx * w // width, ty * h // height
                line += rows[sy][3 * sx:3 * sx + 3]
            else:
                line += bytes(c // cell[3] for c in cell[:3])
        out.append(bytes(line))
    return width, height, out


def unlike(a, b, cell=4, by=48):
    """The share of `cell`-pixel squares of two images of one size whose mean
    colours differ by more than `by` in a channel: a screen drawn at another
    scale differs from the same screen scaled in the edges of its strokes,
    which the means of small squares even out, and not in what it shows."""
    width, height, _ = a
    if (width, height) != b[:2]:
        return 1.0
    small = (max(1, width // cell), max(1, height // cell))
    ra, rb = resampled(a, *small)[2], resampled(b, *small)[2]
    differing = sum(any(abs(p - q) > by for p, q in zip(row_a[i:i + 3], row_b[i:i + 3]))
                    for row_a, row_b in zip(ra, rb) for i in range(0, len(row_a), 3))
    return differing / (small[0] * small[1])
