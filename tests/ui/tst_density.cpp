// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The window on a high-density screen. CTest runs this at 96, 144 and 192 dpi
// (QT_SCALE_FACTOR 1, 1.5 and 2, as Qt derives it from Xft.dpi on X11), and
// ZENNI_SCALE tells the test which.
#include "model/Design.h"
#include "support/RunPlan.h"
#include "support/WindowDriver.h"
#include "ui/Appearance.h"

#include <QLabel>
#include <QtTest>

using zenni::model::ControlClass;
using zenni::model::Name;
using zenni::testing::planRun;
using zenni::testing::WindowDriver;
using enum Name;

class DensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { scale = qEnvironmentVariable("ZENNI_SCALE", "1").toDouble(); }
    void init() { driver = std::make_unique<WindowDriver>(); }
    void cleanup() { driver.reset(); }

    void everythingScalesTogether();
    void picturesAreSharp();
    void linesStayOneLogicalPixel();
    void playsAtTheDesignsCoordinates();

private:
    double scale = 1;
    std::unique_ptr<WindowDriver> driver;
};

void DensityTest::everythingScalesTogether() {
    QCOMPARE(driver->form().devicePixelRatioF(), scale);
    const QSize device = driver->handle()->size() * scale;
    QVERIFY(qAbs(device.width() - 860 * scale) <= 1 && qAbs(device.height() - 357 * scale) <= 1);

    for (const auto& c : zenni::model::design()) {
        const QWidget* widget = driver->form().widgetFor(c.name);
        if (!widget || c.cls == ControlClass::Line) {
            continue;
        }
        // In device pixels every box is its twips / 15 times the scale.
        const QRect expected(c.box.left / 15, c.box.top / 15, c.box.width / 15, c.box.height / 15);
        QCOMPARE(widget->geometry(), expected);
        QCOMPARE(widget->mapTo(&driver->form(), QPoint(0, 0)) * scale, expected.topLeft() * scale);
        if (!c.font.isWindowDefault()) {
            QCOMPARE(widget->font().pointSizeF(), c.font.points); // points stay points
        }
    }
}

void DensityTest::picturesAreSharp() {
    driver->play(planRun(3, 5, 3).startAndQuestions, 0);
    const auto* portrait = qobject_cast<QLabel*>(driver->form().widgetFor(Image1));
    const qreal pictureRatio = scale > 1 ? 2 : 1; // the @2x file above 1
    QCOMPARE(portrait->pixmap().devicePixelRatio(), pictureRatio);
    QCOMPARE(portrait->pixmap().size(), QSize(200, 240) * pictureRatio);
    QTRY_VERIFY(!driver->form().windowIcon().isNull()); // given after the first frame
    const QIcon icon = driver->form().windowIcon();
    QCOMPARE(icon.pixmap(QSize(64, 64), 1.0).size(), QSize(64, 64));
    QCOMPARE(icon.pixmap(QSize(64, 64), 2.0).size(), QSize(128, 128));
}

void DensityTest::linesStayOneLogicalPixel() {
    if (scale != std::floor(scale)) {
        QSKIP("a line one and a half device pixels wide has no whole thickness to count");
    }
    const auto plan = planRun(3, 5, 3);
    driver->play(plan.startAndQuestions);
    driver->drag(Label17, Label20); // shows Line4, level at y = 3480 twips
    QVERIFY(driver->isShown(Line4));
    const QImage screen = driver->form().grab().toImage();
    const int x = int(450 * scale); // between the title's end and the year
    int ink = 0;
    for (int y = int(220 * scale); y < int(245 * scale); ++y) {
        ink += qGray(screen.pixel(x, y)) < 128 ? 1 : 0;
    }
    QCOMPARE(ink, int(scale));
}

void DensityTest::playsAtTheDesignsCoordinates() {
    const auto plan = planRun(2, 4, 2);
    driver->play(plan.startAndQuestions);
    driver->play(plan.drops);
    QTRY_VERIFY(driver->isShown(Check1));
    driver->play(plan.statements);
    QTRY_COMPARE(driver->textOf(Label29), "Ваш результат 3,6 баллов - Нормально");
}

QTEST_MAIN(DensityTest)
#include "tst_density.moc"
