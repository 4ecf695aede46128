// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The second floor of the start-up benchmark: a plain Qt Widgets program that
// shows the quiz's start screen and nothing more, drawn as the quiz draws it:
// the white window, the title in the bundled bold face at 24 pt in the
// selection colour, the start button in the same face with the focus, the
// portrait from its pixels where they lie, the credit at 9.75 pt bold.
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResource>

#include <cctype>

namespace {

QFont bold(qreal points) {
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPointSizeF(points);
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

// A binary PPM's pixels where they lie in the resources.
QImage pixelsOf(const QResource& file) {
    const auto* data = file.data();
    const auto* const end = data + file.size();
    int fields[3] = {};
    data += 2; // "P6"
    for (int& field : fields) {
        while (data < end && std::isspace(*data)) {
            ++data;
        }
        for (; data < end && std::isdigit(*data); ++data) {
            field = field * 10 + (*data - '0');
        }
    }
    ++data;
    return QImage(data, fields[0], fields[1], fields[0] * 3, QImage::Format_RGB888);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QResource face(QStringLiteral(":/fonts/LiberationSansNarrow-Bold.ttf"));
    QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(face.data()), qsizetype(face.size())));

    QWidget window;
    window.setWindowTitle(QStringLiteral("same screen"));
    window.setFixedSize(860, 357);
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);

    QLabel title(QStringLiteral("Тест на знание биографии Зэнни"), &window);
    title.setGeometry(184, 16, 505, 121);
    title.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    title.setFont(bold(24));
    QPalette selection = title.palette();
    selection.setColor(QPalette::WindowText, selection.color(QPalette::Highlight));
    title.setPalette(selection);

    QLabel portrait(&window);
    portrait.setGeometry(320, 112, 200, 240);
    portrait.setPixmap(
        QPixmap::fromImage(pixelsOf(QResource(QStringLiteral(":/pictures/portrait.ppm")))));

    QLabel credit(QStringLiteral("Викторина «Зэнни», 2026"), &window);
    credit.setGeometry(720, 336, 137, 25);
    credit.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    credit.setFont(bold(9.75));

    QPushButton start(QStringLiteral("СТАРТ"), &window);
    start.setGeometry(352, 64, 145, 41);
    start.setFont(bold(24));
    start.setFocus();

    if (QGuiApplication::platformName() == QLatin1String("wasm")) {
        // As the quiz shows itself in a browser: filling the page's box for it.
        window.showFullScreen();
    } else {
        window.show();
    }
    return app.exec();
}
