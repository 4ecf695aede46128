// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Appearance.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QResource>
#include <QWidget>

#include <cctype>

namespace zenni::ui {

namespace {

// Liberation Sans Narrow: free, with full Cyrillic, and narrow enough that every
// caption of the quiz fits its box (the 24 pt bold title is 430 px of the 505 px
// it has; the two-line result line 74 px of the 77 px left inside the window).
constexpr const char* kFaceFiles[] = {
    ":/fonts/LiberationSansNarrow-Regular.ttf",
    ":/fonts/LiberationSansNarrow-Bold.ttf",
};
constexpr const char* kFamily = "Liberation Sans Narrow";

} // namespace

QRect rectFor(const model::Box& box) {
    return {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
}

void registerBundledFonts() {
    for (const char* file : kFaceFiles) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
}

QFont fontFor(const model::Font& font, const model::Font& windowFont) {
    const model::Font& requested = font.isWindowDefault() ? windowFont : font;
    QFont qfont(QString::fromLatin1(kFamily));
    qfont.setPointSizeF(requested.points);
    qfont.setWeight(requested.bold ? QFont::Bold : QFont::Normal);
    // The same glyph shapes on every machine, whatever its fontconfig says of
    // hinting and subpixel order.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return qfont;
}

QColor colourFor(const model::Colour& colour, const QPalette& palette, const QColor& fallback) {
    switch (colour.kind) {
    case model::Colour::Kind::Rgb:
        return QColor(colour.red, colour.green, colour.blue);
    case model::Colour::Kind::System:
        if (colour.systemIndex == model::kSystemHighlight) {
            return palette.color(QPalette::Active, QPalette::Highlight);
        }
        if (colour.systemIndex == model::kSystemHighlightText) {
            return palette.color(QPalette::Active, QPalette::HighlightedText);
        }
        return fallback;
    case model::Colour::Kind::Transparent:
        return Qt::transparent;
    case model::Colour::Kind::Default:
        break;
    }
    return fallback;
}

void setForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

namespace {

QString fileOf(model::Picture picture) {
    switch (picture) {
    case model::Picture::Portrait:
        return QStringLiteral(":/pictures/portrait");
    case model::Picture::BookCover:
        return QStringLiteral(":/pictures/book");
    case model::Picture::Icon: // drawn at many sizes: see iconFor
    case model::Picture::None:
        break;
    }
    return {};
}

// The pixels of a binary PPM (P6, 8 bits a channel) where they lie in the
// program's resources; a null image for anything else.
QImage pixelsOf(const QResource& file) {
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    const auto* data = file.data();
    const auto* const end = data + file.size();
    // The header: the magic number, width, height and the largest value, each
    // followed by white space.
    int fields[3] = {};
    if (file.size() < 2 || data[0] != 'P' || data[1] != '6') {
        return {};
    }
    data += 2;
    for (int& field : fields) {
        while (data < end && std::isspace(*data)) {
            ++data;
        }
        for (; data < end && std::isdigit(*data); ++data) {
            field = field * 10 + (*data - '0');
        }
    }
    const auto [width, height, maximum] = fields;
    ++data; // the single white space before the pixels
    if (maximum != 255 || width <= 0 || height <= 0 || end - data < qsizetype(width) * height * 3) {
        return {};
    }
    return QImage(data, width, height, width * 3, QImage::Format_RGB888);
}

} // namespace

QPixmap pictureFor(model::Picture picture, qreal devicePixelRatio) {
    // Above a pixel ratio of 1, the picture drawn at twice the size, shown at the
    // same logical size.
    const bool sharp = devicePixelRatio > 1;
    const QResource file(fileOf(picture) +
                         (sharp ? QStringLiteral("@2x.ppm") : QStringLiteral(".ppm")));
    QPixmap pixmap = QPixmap::fromImage(pixelsOf(file));
    pixmap.setDevicePixelRatio(sharp ? 2 : 1);
    return pixmap;
}

QIcon iconFor(model::Picture picture) {
    QIcon icon;
    if (picture != model::Picture::Icon) {
        return icon;
    }
    // Every size the launcher's icon has, so that a window manager or task bar at
    // any density takes one drawn for its size rather than scaling another.
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
        icon.addFile(file.filePath());
    }
    return icon;
}

} // namespace zenni::ui
