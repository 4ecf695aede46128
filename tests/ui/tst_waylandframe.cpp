// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The frame the window draws for itself where the toolkit would draw one (on
// Wayland): the title, the icon and a close button alone, the form below at its
// own size and playing as ever. With ZENNI_COMPOSITOR_SHOT set to a screenshot of
// a compositor running the real program, the frame must be found in it as drawn here.
#include "model/StartUp.h"
#include "quiz/Routes.h"
#include "support/Pixels.h"
#include "ui/Appearance.h"
#include "ui/FormWindow.h"
#include "ui/WaylandFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QtTest>

using zenni::model::Name;
using zenni::testing::differingPixels;
using zenni::ui::FormWindow;
using zenni::ui::WaylandFrame;

class WaylandFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zenni::ui::registerStartFace(); }
    void init() {
        model_ = std::make_unique<zenni::model::WindowModel>(
            zenni::model::startUp(",", zenni::quiz::router()));
        auto form = std::make_unique<FormWindow>(*model_, zenni::quiz::router());
        form_ = form.get(); // the frame owns it from here on
        frame_ = std::make_unique<WaylandFrame>(std::move(form));
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    }
    void cleanup() {
        frame_.reset(); // and the form with it
        model_.reset();
    }

    void closeButtonAlone();
    void closeButtonShowsTheClosingGlyph();
    void iconComesAfterTheFirstFrame();
    void titleCentredOverTheWindow();
    void formKeepsItsSizeAndPlays();
    void closeButtonCloses();
    void startButtonHoldsTheFocus();
    void foundInTheCompositorsShot();

private:
    std::unique_ptr<zenni::model::WindowModel> model_;
    FormWindow* form_ = nullptr;
    std::unique_ptr<WaylandFrame> frame_;
};

void WaylandFrameTest::closeButtonAlone() {
    // The toolkit draws no frame of its own around this one.
    QVERIFY(frame_->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(frame_->windowTitle(), "Зэнни");
    const auto buttons = frame_->titleBar()->findChildren<QAbstractButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.front(), frame_->closeButton());
    QStringList texts;
    for (const QLabel* label : frame_->titleBar()->findChildren<QLabel*>()) {
        texts << label->text();
    }
    QVERIFY(texts.contains("Зэнни"));
}

// The window's icon, given just after the first frame, is the frame's, and shows
// in its title bar as the launcher's 16 px icon.
void WaylandFrameTest::iconComesAfterTheFirstFrame() {
    QTRY_VERIFY(!frame_->windowIcon().isNull());
    const QLabel* shown = nullptr;
    QTRY_VERIFY([&] {
        for (const QLabel* label : frame_->titleBar()->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                shown = label;
            }
        }
        return shown != nullptr;
    }());
    const QImage expected(QStringLiteral(ZENNI_LAUNCHER_ICONS "/16x16/" ZENNI_APP_ID ".png"));
    QVERIFY(!expected.isNull());
    const auto onWhite = [](const QImage& icon) {
        QImage flat(icon.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, icon);
        return flat;
    };
    const QImage drawn = shown->pixmap().toImage();
    QCOMPARE(drawn.size(), expected.size());
    QCOMPARE(differingPixels(onWhite(drawn), onWhite(expected)), 0);
}

// How far the style's `glyph`, at its best placement near the middle of `drawn`,
// is from what was drawn there: of the pixels that are ink in either, the share
// that are ink in one alone.
static double glyphMismatch(const QImage& drawn, const QImage& glyph) {
    const QColor face = drawn.pixelColor(1, 1);
    const auto isInk = [&](const QColor& c) {
        return std::abs(c.red() - face.red()) + std::abs(c.green() - face.green()) +
                   std::abs(c.blue() - face.blue()) >
               90;
    };
    double best = 1;
    const QPoint middle =
        QPoint(drawn.width() - glyph.width(), drawn.height() - glyph.height()) / 2;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            int either = 0, one = 0;
            for (int y = 0; y < glyph.height(); ++y) {
                for (int x = 0; x < glyph.width(); ++x) {
                    const QPoint at = middle + QPoint(x + dx, y + dy);
                    const bool inGlyph = glyph.pixelColor(x, y).alpha() >= 128;
                    const bool inDrawn = drawn.rect().contains(at) && isInk(drawn.pixelColor(at));
                    either += inGlyph || inDrawn ? 1 : 0;
                    one += inGlyph != inDrawn ? 1 : 0;
                }
            }
            if (either > 0) {
                best = std::min(best, double(one) / either);
            }
        }
    }
    return best;
}

void WaylandFrameTest::closeButtonShowsTheClosingGlyph() {
    // The button's face against the style's own glyphs for a title bar: it shows
    // the close glyph, and not another one.
    QAbstractButton* close = frame_->closeButton();
    const QImage drawn = close->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const auto glyph = [&](QStyle::StandardPixmap which) {
        return close->style()
            ->standardIcon(which, nullptr, close)
            .pixmap(close->iconSize())
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    const double closing = glyphMismatch(drawn, glyph(QStyle::SP_TitleBarCloseButton));
    const double minimising = glyphMismatch(drawn, glyph(QStyle::SP_TitleBarMinButton));
    const double maximising = glyphMismatch(drawn, glyph(QStyle::SP_TitleBarMaxButton));
    qInfo("the close glyph differs in %.0f%% of its pixels, the minimize one in %.0f%%, the "
          "maximize one in %.0f%%",
          closing * 100, minimising * 100, maximising * 100);
    QVERIFY(closing < 0.1);
    QVERIFY(minimising > 0.3 && maximising > 0.3);
}

void WaylandFrameTest::titleCentredOverTheWindow() {
    const QLabel* title = nullptr;
    for (const QLabel* label : frame_->titleBar()->findChildren<QLabel*>()) {
        if (label->text() == "Зэнни") {
            title = label;
        }
    }
    QVERIFY(title);
    // The label centres its text in its box: the box must stand mid-window.
    const int left = title->mapTo(frame_.get(), QPoint(0, 0)).x();
    const int right = frame_->width() - (left + title->width());
    QVERIFY2(qAbs(left - right) <= 1, qPrintable(QString("the title's box: %1 px from the left, "
                                                         "%2 px from the right")
                                                     .arg(left)
                                                     .arg(right)));
}

void WaylandFrameTest::formKeepsItsSizeAndPlays() {
    QCOMPARE(form_->size(), QSize(860, 357));
    QCOMPARE(frame_->size(), QSize(860, 357 + frame_->titleBar()->height()));
    QCOMPARE(frame_->minimumSize(), frame_->maximumSize()); // not to be resized
    const QPoint start = form_->mapTo(frame_.get(), QPoint(5280 + 2175 / 2, 960 + 615 / 2) / 15);
    QTest::mouseClick(frame_->windowHandle(), Qt::LeftButton, Qt::NoModifier, start);
    QVERIFY(!(*model_)[Name::Command1].Visible);
    QVERIFY((*model_)[Name::Label2].Visible);
}

void WaylandFrameTest::closeButtonCloses() {
    const QPoint centre =
        frame_->closeButton()->mapTo(frame_.get(), frame_->closeButton()->rect().center());
    QTest::mouseClick(frame_->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(!frame_->isVisible());
}

void WaylandFrameTest::startButtonHoldsTheFocus() {
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->widgetFor(Name::Command1));
    QTest::keyClick(frame_->windowHandle(), Qt::Key_Space);
    QVERIFY((*model_)[Name::Label2].Visible);
}

void WaylandFrameTest::foundInTheCompositorsShot() {
    const QString shot = qEnvironmentVariable("ZENNI_COMPOSITOR_SHOT");
    if (shot.isEmpty()) {
        QSKIP("only with a compositor's screenshot of the program (tests/wayland)");
    }
    const QImage screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!screen.isNull(), qPrintable("no screenshot " + shot));
    // The icon comes just after the first frame, as it has in the shot.
    QTRY_VERIFY(!frame_->windowIcon().isNull());
    const QImage frame = frame_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Where the frame's first row lies on the screen, then the whole frame.
    for (int y = 0; y + frame.height() <= screen.height(); ++y) {
        for (int x = 0; x + frame.width() <= screen.width(); ++x) {
            if (screen.pixel(x, y) == frame.pixel(0, 0) &&
                screen.pixel(x + frame.width() / 2, y) == frame.pixel(frame.width() / 2, 0) &&
                differingPixels(screen, frame, {x, y}) <= 40) {
                qInfo("the frame, %dx%d, is at %d,%d of the compositor's screen", frame.width(),
                      frame.height(), x, y);
                return;
            }
        }
    }
    frame.save(QDir::current().filePath("expected-frame.png"));
    QFAIL("the frame as drawn here is nowhere in the compositor's screenshot");
}

QTEST_MAIN(WaylandFrameTest)
#include "tst_waylandframe.moc"
