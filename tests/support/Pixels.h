// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QImage>
#include <QPoint>

namespace zenni::testing {

// How many pixels of `part` differ from `whole` at `at` by more than
// antialiasing on another machine would make them (16 levels in any channel).
inline int differingPixels(const QImage& whole, const QImage& part, QPoint at = {}) {
    int differing = 0;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            const QRgb p = whole.pixel(at.x() + x, at.y() + y);
            const QRgb q = part.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 16 || qAbs(qGreen(p) - qGreen(q)) > 16 ||
                qAbs(qBlue(p) - qBlue(q)) > 16) {
                ++differing;
            }
        }
    }
    return differing;
}

} // namespace zenni::testing
