// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Appearance.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace zenni::ui {

namespace {

// Liberation Sans Narrow: free, with full Cyrillic, and narrow enough that every
// caption of the quiz fits its box (the 24 pt bold title is 430 px of the 505 px
// it has; the two-line result line 74 px of the 77 px left inside the window).
// Every caption of the start screen is bold; the regular face is for the
// screens after it.
constexpr const char* kStartFace = ":/fonts/LiberationSansNarrow-Bold.ttf";
constexpr const char* kLaterFace = ":/fonts/LiberationSansNarrow-Regular.ttf";
constexpr const char* kFamily = "Liberation Sans Narrow";

void registerFace(const char* file) {
    // Stored uncompressed, a face is handed over where it lies in the program,
    // not copied onto the heap first (0.4 MiB less at the first frame).
    const QResource face(QString::fromLatin1(file));
    QFontDatabase::addApplicationFontFromData(
        face.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()),
                                      qsizetype(face.size()))
            : face.uncompressedData());
}

} // namespace

QRect rectFor(const model::Box& box) {
    return {pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height)};
}

void registerStartFace() {
    registerFace(kStartFace);
}

void registerLaterFace() {
    static const bool registered = [] {
        registerFace(kLaterFace);
        return true;
    }();
    Q_UNUSED(registered);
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

namespace {

double luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

// Fusion greys black text on white to this grey (#bebebe): 1.9:1, against black's 21:1.
constexpr int kFusionGreyed = 190;

double contrast(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QPalette designPalette(const QPalette& desktop) {
    // The light palette of Qt's Fusion style, built here from its values: the
    // style's own standardPalette() follows the platform theme, dark ones too.
    const QColor background(239, 239, 239);
    const QColor greyedText(kFusionGreyed, kFusionGreyed, kFusionGreyed);
    QPalette light(Qt::black, background, background.lighter(150), background.darker(150),
                   background.darker(130), Qt::black, Qt::white);
    light.setColor(QPalette::Midlight, background.darker(130).lighter(110));
    light.setColor(QPalette::Shadow, background.darker(150).darker(135));
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);
    light.setColor(QPalette::PlaceholderText, placeholder);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        light.setColor(QPalette::Disabled, role, greyedText);
    }
    light.setColor(QPalette::Disabled, QPalette::Base, background);
    light.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    light.setColor(QPalette::Disabled, QPalette::Shadow,
                   background.darker(150).darker(135).lighter(150));
    // The two colours the design takes from the desktop: system colours 13 and 14.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
            light.setBrush(group, role, desktop.brush(QPalette::Active, role));
        }
    }
    return light;
}

QColor readableOn(const QColor& background) {
    // 0.179 is the relative luminance at which black and white read alike.
    return luminance(background) > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor greyedOn(const QColor& text, const QColor& background) {
    // As far towards the background as Fusion greys black on white, but never so
    // far that the text fades below 1.8:1.
    for (double towards = kFusionGreyed / 255.0; towards > 0; towards -= 0.05) {
        const QColor greyed =
            QColor::fromRgbF(text.redF() + (background.redF() - text.redF()) * towards,
                             text.greenF() + (background.greenF() - text.greenF()) * towards,
                             text.blueF() + (background.blueF() - text.blueF()) * towards);
        if (contrast(greyed, background) >= 1.8) {
            return greyed;
        }
    }
    return text;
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

void setForeground(QWidget* widget, const QColor& colour, const QColor& greyed) {
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor& text = group == QPalette::Disabled ? greyed : colour;
        if (text.isValid()) {
            palette.setColor(group, QPalette::WindowText, text);
            palette.setColor(group, QPalette::Text, text);
            palette.setColor(group, QPalette::ButtonText, text);
        }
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

// The pixels of a picture kept as plain pixels, where they lie: a binary PPM
// (P6, 8-bit RGB) or PAM (P7, 8-bit RGB with alpha); a null image for anything
// else. No image reader is involved, whose search for format plugins costs more
// memory than the picture itself.
QImage pixelsIn(const uchar* data, qsizetype size) {
    if (size < 3) {
        return {};
    }
    const auto* const end = data + size;
    const auto skipSpace = [&] {
        while (data < end && std::isspace(*data)) {
            ++data;
        }
    };
    const auto number = [&] {
        skipSpace();
        int value = 0;
        for (; data < end && std::isdigit(*data) && value < 100000; ++data) {
            value = value * 10 + (*data - '0');
        }
        return value;
    };
    const auto word = [&] {
        skipSpace();
        const auto* const from = data;
        while (data < end && !std::isspace(*data)) {
            ++data;
        }
        return QByteArrayView(from, data - from);
    };
    int width = 0;
    int height = 0;
    int channels = 0;
    int maximum = 0;
    const QByteArrayView magic(data, 2);
    data += 2;
    if (magic == "P6") {
        // The width, height and largest value, then one white space.
        width = number();
        height = number();
        maximum = number();
        channels = 3;
    } else if (magic == "P7") {
        // Named fields up to ENDHDR and its line's end.
        for (QByteArrayView field = word(); !field.isEmpty() && field != "ENDHDR"; field = word()) {
            if (field == "WIDTH") {
                width = number();
            } else if (field == "HEIGHT") {
                height = number();
            } else if (field == "DEPTH") {
                channels = number();
            } else if (field == "MAXVAL") {
                maximum = number();
            } else if (field == "TUPLTYPE" && word() != "RGB_ALPHA") {
                return {};
            }
        }
        if (channels != 4) {
            return {};
        }
    } else {
        return {};
    }
    ++data; // the single white space before the pixels
    const qsizetype rowBytes = qsizetype(width) * channels;
    if (maximum != 255 || width <= 0 || height <= 0 || end - data < rowBytes * height) {
        return {};
    }
    return QImage(data, width, height, rowBytes,
                  channels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
}

// A picture's pixels where they lie in the program's resources or, where it is
// stored packed, copied out of its unpacked bytes.
QImage pixelsOf(const QResource& file) {
    if (!file.isValid()) {
        return {};
    }
    if (file.compressionAlgorithm() == QResource::NoCompression) {
        return pixelsIn(file.data(), qsizetype(file.size()));
    }
    const QByteArray unpacked = file.uncompressedData();
    return pixelsIn(reinterpret_cast<const uchar*>(unpacked.constData()), unpacked.size()).copy();
}

// The window's icon at every size the launcher's icon has, so that a window
// manager or task bar at any density takes one drawn for its size rather than
// scaling another. Each is plain pixels with alpha, as the pictures are, made
// into a pixmap only when a size is asked for and kept by no one: the window
// manager takes them all once.
class PlainPixelsIcon : public QIconEngine {
public:
    PlainPixelsIcon() {
        for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
            files_.append({file.completeBaseName().toInt(), file.filePath()});
        }
        std::ranges::sort(files_);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The smallest drawn at least as large, else the largest, scaled down
        // to fit as the toolkit's own icons are.
        if (files_.isEmpty()) {
            return {};
        }
        const int wanted = std::max(size.width(), size.height());
        const auto best =
            std::ranges::find_if(files_, [&](const auto& f) { return f.first >= wanted; });
        const QImage pixels =
            pixelsOf(QResource((best != files_.end() ? *best : files_.back()).second));
        if (pixels.width() > size.width() || pixels.height() > size.height()) {
            return QPixmap::fromImage(
                pixels.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        return QPixmap::fromImage(pixels);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [size, file] : files_) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }
    bool isNull() override { return files_.isEmpty(); }
    QIconEngine* clone() const override { return new PlainPixelsIcon(*this); }

private:
    QList<std::pair<int, QString>> files_; // by size
};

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
    return picture == model::Picture::Icon ? QIcon(new PlainPixelsIcon) : QIcon();
}

} // namespace zenni::ui
