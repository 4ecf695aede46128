// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/Design.h"
#include "support/HeadlessPlayer.h"
#include "support/RunPlan.h"
#include "support/WindowDriver.h"
#include "ui/Appearance.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QtTest>

#include <set>

using zenni::model::ControlClass;
using zenni::model::Name;
using zenni::testing::HeadlessPlayer;
using zenni::testing::planRun;
using zenni::testing::WindowDriver;
using enum Name;

namespace {

using Shown = std::set<std::pair<Name, std::string>>;

void collect(const HeadlessPlayer& player, Shown& shown) {
    for (const Name name : player.shownControls()) {
        const auto& c = player.model()[name];
        if (!c.Caption.empty() && c.cls != ControlClass::Image && c.cls != ControlClass::Line) {
            shown.insert({name, c.Caption});
        }
    }
}

// Every caption the quiz can show, found by playing it: every mix of right and
// wrong answers, under both separators, looking at the window after each step.
Shown everyShownCaption() {
    Shown shown;
    for (const std::string separator : {",", "."}) {
        for (int q = 0; q <= 3; ++q) {
            for (int m = 1; m <= 5; ++m) {
                for (int s = 0; s <= 3; ++s) {
                    HeadlessPlayer player(separator);
                    collect(player, shown);
                    const auto plan = planRun(q, m, s);
                    for (const auto* steps :
                         {&plan.startAndQuestions, &plan.drops, &plan.statements}) {
                        for (const auto& step : *steps) {
                            player.play(step);
                            player.tickDueTimers();
                            collect(player, shown);
                        }
                    }
                }
            }
        }
    }
    return shown;
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { driver.reset(); }

    void everyCaptionFitsItsVisibleBox_data();
    void everyCaptionFitsItsVisibleBox();
    void buttonAndBoxCaptionsFit();
    void everyShownTextLeavesInk();
    void onlyTheBundledFaceIsThere();

private:
    std::unique_ptr<WindowDriver> driver;
};

void CaptionsTest::initTestCase() {
    driver = std::make_unique<WindowDriver>();
    // A whole run: each control has shown, and so has its widget.
    const auto plan = planRun(3, 4, 2);
    driver->play(plan.startAndQuestions);
    driver->play(plan.drops);
    QTRY_VERIFY(driver->isShown(Label25));
    driver->play(plan.statements);
    QTRY_VERIFY(driver->isShown(Image2));
}

void CaptionsTest::everyCaptionFitsItsVisibleBox_data() {
    QTest::addColumn<Name>("control");
    QTest::addColumn<QString>("caption");
    for (const auto& [name, caption] : everyShownCaption()) {
        if (zenni::model::designOf(name).cls == ControlClass::Label) {
            const QString text = QString::fromStdString(caption);
            QTest::addRow("%s: %s", zenni::model::designOf(name).designName.data(),
                          qPrintable(text))
                << name << text;
        }
    }
}

void CaptionsTest::everyCaptionFitsItsVisibleBox() {
    QFETCH(Name, control);
    QFETCH(QString, caption);

    const auto* label = qobject_cast<QLabel*>(driver->form().widgetFor(control));
    QVERIFY(label);
    // The part of the box inside the window: the question label and the result
    // line reach past its edges.
    const QRect visible = label->geometry().intersected(driver->form().rect());
    const QRect needed =
        label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    QVERIFY2(needed.width() <= visible.width() && needed.height() <= visible.height(),
             qPrintable(QString("needs %1 x %2 px, has %3 x %4")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(visible.width())
                            .arg(visible.height())));

    // Drawn in the bundled face of its weight (the regular one comes after the
    // first frame), which has every character of it.
    QCOMPARE(QFontInfo(label->font()).family(), QString("Liberation Sans Narrow"));
    const QRawFont face = QRawFont::fromFont(label->font());
    QCOMPARE(face.styleName(), label->font().bold() ? "Bold" : "Regular");
    for (const char32_t ch : caption.toUcs4()) {
        QVERIFY2(face.supportsCharacter(ch),
                 qPrintable(QString("no glyph for U+%1").arg(ch, 4, 16, QChar('0'))));
    }
}

void CaptionsTest::buttonAndBoxCaptionsFit() {
    auto* button = qobject_cast<QPushButton*>(driver->form().widgetFor(Command1));
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    QVERIFY2(text.width() <= contents.width() && text.height() <= contents.height() + 4,
             qPrintable(QString("СТАРТ needs %1 x %2, has %3 x %4")
                            .arg(text.width())
                            .arg(text.height())
                            .arg(contents.width())
                            .arg(contents.height())));

    for (const Name name : {Check1, Check2, Check3, Check4, Check5, Check6}) {
        auto* box = qobject_cast<QCheckBox*>(driver->form().widgetFor(name));
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
        QVERIFY2(box->fontMetrics().height() <= box->height(), qPrintable(box->text()));
    }
}

void CaptionsTest::everyShownTextLeavesInk() {
    // Each screen of one run, and every label with a caption on it: drawn alone,
    // the label must leave ink (with no fonts to fall back on, nothing would).
    WindowDriver run;
    const auto plan = planRun(3, 4, 2);
    // The labels of the screen now shown that draw nothing.
    const auto blankLabels = [&] {
        QStringList blank;
        for (const auto& c : run.model().controls()) {
            auto* label = qobject_cast<QLabel*>(run.form().widgetFor(c.name));
            if (!label || !label->isVisible() || label->text().isEmpty()) {
                continue;
            }
            const QImage drawn = label->grab().toImage();
            int ink = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    ink += qAlpha(drawn.pixel(x, y)) > 0 ? 1 : 0;
                }
            }
            if (ink <= 20) {
                blank << QString(c.designName.data());
            }
        }
        return blank;
    };
    QCOMPARE(blankLabels(), QStringList()); // start
    run.play(plan.startAndQuestions, 1);
    QCOMPARE(blankLabels(), QStringList()); // question 1
    run.play({plan.startAndQuestions.begin() + 1, plan.startAndQuestions.end()});
    QCOMPARE(blankLabels(), QStringList()); // board
    run.play(plan.drops);
    QTRY_VERIFY(run.isShown(Label25));
    QCOMPARE(blankLabels(), QStringList()); // statements
    run.play(plan.statements);
    QTRY_VERIFY(run.isShown(Image2));
    QCOMPARE(blankLabels(), QStringList()); // result
}

void CaptionsTest::onlyTheBundledFaceIsThere() {
    if (!qEnvironmentVariableIsSet("ZENNI_NO_SYSTEM_FONTS")) {
        QSKIP("only in the run on a machine without fonts");
    }
    // Qt always lists the three generic family names; they have no faces here.
    QStringList families = QFontDatabase::families();
    families.removeIf(
        [](const QString& f) { return f == "Sans Serif" || f == "Serif" || f == "Monospace"; });
    QCOMPARE(families, QStringList{"Liberation Sans Narrow"});
}

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
