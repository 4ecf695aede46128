// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/Design.h"
#include "model/Routing.h"
#include "model/StartUp.h"
#include "model/WindowModel.h"
#include "quiz/StartAndQuestions.h"

#include <QtTest>

#include <vector>

using namespace zenni::model;
using enum Name;

namespace {

// A routing table of its own, so that dispatch is tested apart from the quiz.
std::vector<Name> delivered;
// Stands in for a quiz handler: it notes only which control was the target, so a test can count
// the deliveries.
void record(WindowModel&, const EventArgs& args) {
    delivered.push_back(args.target);
}

// Load goes to the quiz's own handler because the start-up test needs the timers switched off; the
// other rows only record. Label4 has no row at all and Label3 none for DragDrop, which the tests
// for unrouted events rely on.
constexpr Route kFixtureRoutes[] = {
    {Form1, Event::Load, zenni::quiz::Form1Load},
    {Label3, Event::Click, record},
    {Label18, Event::DragDrop, record},
    {Check1, Event::Click, record},
    {Timer1, Event::Timer, record},
};

} // namespace

// Checks the window model and the router without drawing a window: first the design's own figures
// and the state after start-up, then which events the router lets through, and last what the model
// reports about timers, changes and caption writes. The router tests use the small table above,
// and its recorder fills the shared delivered list. Most tests build a WindowModel straight from
// the design, where Load has not run and both timers are still on.
class WindowModelTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each data row, so deliveries from one row cannot add
    // to the count of the next.
    void init() { delivered.clear(); }

    void designIsInWholePixels();
    void startScreenAfterLoad();
    void numberCellsLieBelowTheWindow();
    void eventReachesOnlyVisibleEnabledControls_data();
    void eventReachesOnlyVisibleEnabledControls();
    void dropNeedsADraggableSource_data();
    void dropNeedsADraggableSource();
    void timersAreDueWhileEnabled();
    void changesAreCollectedOnce();
    void captionWritesCountTheSameTextAgain();
};

void WindowModelTest::designIsInWholePixels() {
    for (const Control& c : design()) {
        const std::array values{c.box.left, c.box.top, c.box.width, c.box.height,
                                c.ends.X1,  c.ends.Y1, c.ends.X2,   c.ends.Y2};
        // Twips that are no multiple of a pixel would put an edge between two pixels at 96 dpi.
        // The form's 12900 by 5355 twips, at 15 to the pixel, come to 860 by 357.
        for (const Twips v : values) {
            QVERIFY2(v % kTwipsPerPixelAt96Dpi == 0, c.designName.data());
        }
    }
    QCOMPARE(designOf(Form1).box, (Box{0, 0, 12900, 5355}));
}

void WindowModelTest::startScreenAfterLoad() {
    const Router router(kFixtureRoutes);
    WindowModel window = startUp(",", router);

    std::vector<Name> shown;
    // The list follows the order of controls(), so the comparison below fixes that order as well
    // as the set of visible widgets.
    for (const Control& c : window.controls()) {
        if (c.Visible && isWidget(c.cls)) {
            shown.push_back(c.name);
        }
    }
    // Title, start button, portrait, feedback and result labels (empty) and the credit.
    QCOMPARE(shown, (std::vector{Label1, Command1, Image1, Label23, Label29, Label30}));
    QCOMPARE(window[Label23].Caption, "");
    QCOMPARE(window[Label29].Caption, "");

    // Both timers stand armed in the design; Load switches them off.
    QVERIFY(designOf(Timer1).Enabled && designOf(Timer2).Enabled);
    QCOMPARE(designOf(Timer1).Interval, 1);
    QVERIFY(window.dueTimers().empty());
    // Load has just switched off two timers, yet a window fresh from startUp has no change waiting
    // to be collected.
    QVERIFY(window.takeChanges().empty());
}

void WindowModelTest::numberCellsLieBelowTheWindow() {
    const Box client = designOf(Form1).box;
    for (const Name cell : {Label6, Label24, Label28}) {
        const Control& c = designOf(cell);
        QVERIFY(!c.Visible);
        // A top edge exactly on the form's bottom edge already counts as outside.
        QVERIFY(c.box.top >= client.bottom());
        QCOMPARE(c.Caption, "0");
        QVERIFY(c.backColour.kind != Colour::Kind::Transparent);
    }
}

void WindowModelTest::eventReachesOnlyVisibleEnabledControls_data() {
    QTest::addColumn<Name>("target");
    QTest::addColumn<Event>("event");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("delivered");

    QTest::newRow("label shown and enabled") << Label3 << Event::Click << true << true << true;
    QTest::newRow("label hidden") << Label3 << Event::Click << false << true << false;
    QTest::newRow("label greyed") << Label3 << Event::Click << true << false << false;
    QTest::newRow("box greyed") << Check1 << Event::Click << true << false << false;
    QTest::newRow("box shown") << Check1 << Event::Click << true << true << true;
    // Label3 has a route, but for Click only: the control and the event must both match.
    QTest::newRow("no handler for the pair") << Label3 << Event::DragDrop << true << true << false;
    QTest::newRow("no handler for the control") << Label4 << Event::Click << true << true << false;
    // A timer is never drawn: only Enabled counts.
    QTest::newRow("timer enabled") << Timer1 << Event::Timer << false << true << true;
    QTest::newRow("timer off") << Timer1 << Event::Timer << false << false << false;
}

void WindowModelTest::eventReachesOnlyVisibleEnabledControls() {
    QFETCH(Name, target);
    QFETCH(Event, event);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(bool, delivered);

    const Router router(kFixtureRoutes);
    WindowModel window(",");
    // Both properties are set outright, so the row decides and not what the design gives this
    // control.
    window.setVisible(target, visible);
    window.setEnabled(target, enabled);
    QCOMPARE(router.raise(window, target, event), delivered);
    // The local column variable hides the list of the same name, hence the leading colons. raise
    // must report what really happened: true with one recorded call, false with none.
    QCOMPARE(::delivered.size(), delivered ? 1u : 0u);
}

void WindowModelTest::dropNeedsADraggableSource_data() {
    QTest::addColumn<std::optional<Name>>("source");
    QTest::addColumn<bool>("sourceEnabled");
    QTest::addColumn<bool>("delivered");

    QTest::newRow("title") << std::optional{Label13} << true << true;
    QTest::newRow("greyed title") << std::optional{Label13} << false << false;
    // Label19 is visible and enabled here, so only its not being draggable can stop the drop.
    QTest::newRow("a year is not dragged") << std::optional{Label19} << true << false;
    QTest::newRow("no source") << std::optional<Name>{} << true << false;
}

void WindowModelTest::dropNeedsADraggableSource() {
    QFETCH(std::optional<Name>, source);
    QFETCH(bool, sourceEnabled);
    QFETCH(bool, delivered);

    const Router router(kFixtureRoutes);
    WindowModel window(",");
    // Source and target are all made visible, which leaves the source's Enabled and its
    // draggability to decide.
    for (const Name label : {Label13, Label18, Label19}) {
        window.setVisible(label, true);
    }
    // A row without a source has no control to set; dereferencing the empty optional would be
    // undefined.
    if (source) {
        window.setEnabled(*source, sourceEnabled);
    }
    QCOMPARE(router.raise(window, Label18, Event::DragDrop, source), delivered);
}

void WindowModelTest::timersAreDueWhileEnabled() {
    WindowModel window(",");
    // No Load has run on this model, so both timers are still on, as designed.
    QCOMPARE(window.dueTimers(), (std::vector{Timer1, Timer2}));
    window.setEnabled(Timer1, false);
    QCOMPARE(window.dueTimers(), std::vector{Timer2});
    window.setEnabled(Timer2, false);
    QVERIFY(window.dueTimers().empty());
}

void WindowModelTest::changesAreCollectedOnce() {
    WindowModel window(",");
    // Empties the list first, so that what follows is all that can show up.
    window.takeChanges();
    window.setCaption(Label2, window[Label2].Caption);
    window.setVisible(Label1, true);
    window.setEnabled(Label3, true);
    QVERIFY2(window.takeChanges().empty(), "setting a property to its value changes nothing");

    window.setCaption(Label23, "Правильно!");
    window.setVisible(Label23, false);
    window.AddToCell(Label6, 1);
    window.setChecked(Check1, true);
    // Label23 was changed twice but is listed once, and Check1 comes before Label6 although it was
    // set after it: the order is not that of the writes. Taking the list also clears it.
    QCOMPARE(window.takeChanges(), (std::vector{Label23, Check1, Label6}));
    QVERIFY(window.takeChanges().empty());
}

void WindowModelTest::captionWritesCountTheSameTextAgain() {
    WindowModel window(",");
    window.takeCaptionWrites();
    window.setCaption(Label23, "Верно!");
    window.takeCaptionWrites();
    // The text is the same as before, so takeChanges would have nothing to tell, but the write
    // itself must still be counted.
    window.setCaption(Label23, "Верно!"); // a second right drop
    window.setVisible(Label1, false);
    window.AddToCell(Label24, 1);
    window.setCaption(Label2, "Верны ли утверждения?");
    // Label1 is missing because hiding it writes no caption, while AddToCell does count as a
    // write, for Label24. Here too the order is not that of the calls: Label2 was written last and
    // comes first.
    QCOMPARE(window.takeCaptionWrites(), (std::vector{Label2, Label23, Label24}));
    QVERIFY(window.takeCaptionWrites().empty());
}

QTEST_APPLESS_MAIN(WindowModelTest)
#include "tst_windowmodel.moc"
