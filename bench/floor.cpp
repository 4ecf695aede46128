// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The toolkit's floor for the start-up benchmark: the least a Qt Widgets program
// of the quiz's size does before its first frame, a bare window with one label.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(860, 357);
    QLabel label(QStringLiteral("Тест на знание биографии Зэнни"), &window);
    label.move(184, 16);
    window.show();
    return app.exec();
}
