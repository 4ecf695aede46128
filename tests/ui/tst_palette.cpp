// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
//
// The window keeps the design's light look under any desktop palette: the
// screens are drawn under dark palettes and their pixels measured. Every text
// that is ours (not in a colour the design names) reaches 4.5:1 against what it
// stands on; greyed text is fainter than that but still visible (1.5:1 or more).
#include "support/RunPlan.h"
#include "support/WindowDriver.h"
#include "ui/Appearance.h"
#include "ui/DragFeedback.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

#include <map>

using zenni::model::Name;
using zenni::testing::planRun;
using zenni::testing::WindowDriver;
using zenni::ui::contrast;
using enum Name;

namespace {

// The strongest contrast that any pixel of `area` makes with `background`: the
// core of the text's strokes, whatever the antialiasing does at their edges.
double inkContrast(const QImage& image, const QRect& box, const QColor& background) {
    const QRect area = box & image.rect(); // a box may reach past the window
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            strongest = std::max(strongest, contrast(image.pixelColor(x, y), background));
        }
    }
    return strongest;
}

// A widget that paints no background of its own, drawn alone on the window's
// white: its own text, with no line or other label across it.
QImage aloneOnWhite(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The colour most pixels of `area` have: what the text stands on.
QColor commonest(const QImage& image, const QRect& box) {
    const QRect area = box & image.rect();
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                               return a.second < b.second;
                           })->first);
}

QPalette darkPalette(const QColor& highlightedText) {
    QPalette dark;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? QColor(0x8b, 0x8b, 0x8b) : QColor(0xee, 0xee, 0xee);
        dark.setColor(group, QPalette::Window, QColor(0x24, 0x24, 0x24));
        dark.setColor(group, QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        dark.setColor(group, QPalette::Button, QColor(0x30, 0x30, 0x30));
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Light, QColor(0x40, 0x40, 0x40));
        dark.setColor(group, QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
        dark.setColor(group, QPalette::HighlightedText, highlightedText);
    }
    return dark;
}

} // namespace

class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QFETCH_GLOBAL(QColor, highlightedText);
        desktop_ = QApplication::palette();
        if (highlightedText.isValid()) {
            QApplication::setPalette(darkPalette(highlightedText));
        }
    }
    void cleanup() { QApplication::setPalette(desktop_); }

    void initTestCase_data();
    void oursStaysLegible();

private:
    QPalette desktop_;
};

void PaletteTest::initTestCase_data() {
    QTest::addColumn<QColor>("highlightedText");
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME")) {
        // A real desktop's theme (GNOME's, dark, in the suite), which hands Qt
        // palettes of its own for the style and for labels and buttons.
        QTest::newRow("the platform theme's palette") << QColor();
        return;
    }
    // Adwaita's dark variant, as GNOME hands it to Qt: white selected text.
    QTest::newRow("dark, light selected text") << QColor(Qt::white);
    // A dark scheme whose selected text is dark: the boxes stand on it.
    QTest::newRow("dark, dark selected text") << QColor(0x1e, 0x1e, 0x1e);
    // A saturated selected text: greyed all the way to it as black greys on white,
    // an answered box's caption would fade to 1.24:1.
    QTest::newRow("dark, saturated red selected text") << QColor(0xe1, 0x00, 0x00);
}

void PaletteTest::oursStaysLegible() {
    WindowDriver driver;
    QStringList faults;
    double weakestActive = 21, weakestGreyed = 21, strongestGreyed = 1;
    // Measures every text of ours now on the screen.
    const auto measure = [&](const char* screen) {
        const QImage image = driver.form().grab().toImage();
        const QColor window = image.pixelColor(2, 2);
        if (contrast(window, Qt::white) > 1.01) {
            faults << QString("%1: the window is not white").arg(screen);
        }
        const auto check = [&](const QString& what, bool greyed, double measured) {
            if (greyed) {
                weakestGreyed = std::min(weakestGreyed, measured);
                strongestGreyed = std::max(strongestGreyed, measured);
            } else {
                weakestActive = std::min(weakestActive, measured);
            }
            const bool legible = greyed ? measured >= 1.5 && measured < 4.5 : measured >= 4.5;
            if (!legible) {
                faults << QString("%1: %2%3 at %4:1")
                              .arg(screen, what, greyed ? " (greyed)" : "")
                              .arg(measured, 0, 'f', 2);
            }
        };
        for (const auto& c : driver.model().controls()) {
            QWidget* widget = driver.form().widgetFor(c.name);
            if (!widget || !widget->isVisible()) {
                continue;
            }
            const QString name = QString::fromLatin1(c.designName.data(), c.designName.size());
            const QRect box = widget->geometry();
            if (auto* label = qobject_cast<QLabel*>(widget);
                label && !label->text().isEmpty() &&
                c.foreColour.kind == zenni::model::Colour::Kind::Default) {
                check(name, !widget->isEnabled(),
                      inkContrast(aloneOnWhite(label), label->rect(), Qt::white));
            } else if (auto* checkBox = qobject_cast<QCheckBox*>(widget)) {
                QStyleOptionButton option;
                option.initFrom(checkBox);
                const QRect caption =
                    checkBox->style()
                        ->subElementRect(QStyle::SE_CheckBoxContents, &option, checkBox)
                        .translated(box.topLeft()) &
                    box;
                check(name, !widget->isEnabled(),
                      inkContrast(image, caption, commonest(image, caption)));
            } else if (qobject_cast<QPushButton*>(widget)) {
                const QRect face = box.adjusted(4, 4, -4, -4);
                check(name, false, inkContrast(image, face, commonest(image, face)));
            } else if (c.cls == zenni::model::ControlClass::Line) {
                check(name, false, inkContrast(image, box, window));
            }
        }
        auto* feedback = driver.form().findChild<zenni::ui::DragFeedback*>();
        if (feedback->isVisible()) {
            const QImage alone = aloneOnWhite(feedback);
            const QRect inside = alone.rect().adjusted(2, 2, -2, -2);
            check("the drag feedback", false, inkContrast(alone, inside, commonest(alone, inside)));
        }
    };

    const auto plan = planRun(3, 4, 3);
    measure("start");
    driver.play(plan.startAndQuestions, 1);
    measure("question 1");
    driver.play({plan.startAndQuestions.begin() + 1, plan.startAndQuestions.end()});
    driver.play(plan.drops, 2); // two pairs greyed and joined
    const QPoint from = WindowDriver::centreOf(plan.drops[2].control);
    driver.press(from);
    driver.moveTo(from + QPoint(60, 20));
    measure("board, dragging");
    driver.release(from + QPoint(60, 20));
    driver.play({plan.drops.begin() + 2, plan.drops.end()});
    QTRY_VERIFY(driver.isShown(Check1));
    driver.play(plan.statements, 1); // one pair greyed
    measure("statements");
    qInfo("our texts at %.2f:1 or more; greyed from %.2f:1 to %.2f:1", weakestActive, weakestGreyed,
          strongestGreyed);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_MAIN(PaletteTest)
#include "tst_palette.moc"
