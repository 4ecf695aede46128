// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Appearance.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QWidget>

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
        return QStringLiteral(":/pictures/portrait.bmp");
    case model::Picture::BookCover:
        return QStringLiteral(":/pictures/book.bmp");
    case model::Picture::Icon:
        break; // drawn at many sizes: see iconFor
    case model::Picture::None:
        break;
    }
    return {};
}

QString doubleSized(const QString& file) {
    const qsizetype dot = file.lastIndexOf('.');
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

} // namespace

QPixmap pictureFor(model::Picture picture, qreal devicePixelRatio) {
    // Qt's image reader gives a file named "@2x" the pixel ratio 2 by itself.
    return QPixmap(devicePixelRatio > 1 ? doubleSized(fileOf(picture)) : fileOf(picture));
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
