// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "HeldTitle.h"

#include "Announcer.h"
#include "ControlWidgets.h"
#include "DragFeedback.h"
#include "DropMark.h"
#include "SpokenWords.h"

#include <algorithm>

namespace zenni::ui {

using model::Event;
using model::Name;

namespace {

// Keeps one hold and one marked year, with the feedback box, the frame and the spoken words in
// step with them. A new title goes through takeUp(), which first puts down the one held before.
// While it is held, dragTo(), mark() and moveMark() set the mark through markAt(). The hold ends
// in letGo(), reached from putDown() or from dropOn(), which then passes the year and the title to
// the raiseDrop_ callback.
QString captionOf(const model::WindowModel& model, Name name) {
    return QString::fromStdString(model[name].Caption);
}

// Off the text of the year it is over, and off the corner it was taken from.
constexpr QPoint kBesideYear{12, 0};
constexpr QPoint kOffItsLabel{12, 12};

} // namespace

// Both widgets are children of the window, which deletes them; the pointers here own nothing.
HeldTitle::HeldTitle(const model::WindowModel& model, const model::Router& router,
                     const ControlWidgets& widgets, Announcer& announcer, RaiseDrop raiseDrop)
    : model_(model)
    , router_(router)
    , widgets_(widgets)
    , announcer_(announcer)
    , raiseDrop_(std::move(raiseDrop))
    , feedback_(new DragFeedback(&widgets.window()))
    , mark_(new DropMark(&widgets.window())) {}

std::optional<Name> HeldTitle::title() const {
    return held_ ? std::optional(held_->title) : std::nullopt;
}

bool HeldTitle::canTakeUp(Name title) const {
    return model_.canDrag(title);
}

bool HeldTitle::wouldTake(Name year) const {
    return model_.takesEvents(year) && router_.handles(year, Event::DragDrop);
}

void HeldTitle::takeUpToDrag(Name title, const QPoint& pointer) {
    const QWidget* label = widgets_.widgetFor(title);
    if (held_ && held_->title == title) {
        // The title held still is taken on by the pointer: still held, not again taken up.
        held_ = Hold{title, true, pointer - label->pos()};
        feedback_->moveTo(label->pos());
        return;
    }
    takeUp(title, label->pos());
    // Set only after takeUp(), whose putDown() clears held_ when another title was held.
    held_ = Hold{title, true, pointer - label->pos()};
}

void HeldTitle::holdStill(Name title) {
    if (!(held_ && held_->title == title)) {
        takeUp(title, widgets_.widgetFor(title)->pos() + kOffItsLabel);
    }
    held_ = Hold{title, false, {}};
    // With no mark, moveMark(1, false) starts at the first open year instead of stepping on from
    // an old one.
    marked_.reset();
    moveMark(1, false);
}

void HeldTitle::takeUp(Name title, const QPoint& feedbackAt) {
    putDown(false);
    const QString caption = captionOf(model_, title);
    feedback_->show(caption, widgets_.widgetFor(title)->font(), feedbackAt);
    const QString pickUpSaid = spokenPickUp(caption);
    feedback_->setAccessibleName(pickUpSaid);
    announcer_.say(pickUpSaid);
}

void HeldTitle::dragTo(const QPoint& pointer, std::optional<Name> under) {
    if (!isDragged()) {
        return;
    }
    if (under && wouldTake(*under)) {
        mark(*under);
        return;
    }
    // Off the years: the title follows the pointer, and no year is marked.
    marked_.reset();
    mark_->hide();
    // A label at (100, 200) gripped at (130, 215) has the grip (30, 15), so a pointer at (150,
    // 240) puts the feedback at (120, 225).
    feedback_->moveTo(pointer - held_->grip);
}

void HeldTitle::mark(Name year) {
    // Moves within the year already marked stop here, so it is not announced again at each one; an
    // empty marked_ differs from any year.
    if (held_ && year != marked_ && wouldTake(year)) {
        markAt(year, true);
    }
}

void HeldTitle::moveMark(int step) {
    moveMark(step, true);
}

void HeldTitle::moveMark(int step, bool sayTitle) {
    const std::vector<Name> years = router_.labelsTaking(model_, Event::DragDrop);
    if (!held_ || years.empty()) {
        return;
    }
    const auto at = marked_ ? std::ranges::find(years, *marked_) : years.end();
    const auto count = std::ptrdiff_t(years.size());
    // Without a mark, or with one no longer among the open years, up starts at the last year and
    // down at the first.
    std::ptrdiff_t index = step < 0 ? count - 1 : 0;
    if (at != years.end()) {
        // Adding count keeps the remainder from going negative: of five years, up from index 0
        // gives (0 - 1 + 5) % 5 = 4, and down from 4 gives 0.
        index = ((at - years.begin()) + step + count) % count;
    }
    markAt(years[std::size_t(index)], sayTitle);
}

void HeldTitle::markAt(Name year, bool sayTitle) {
    marked_ = year;
    const QRect box = widgets_.widgetFor(year)->geometry();
    mark_->markAt(box);
    const QString markSaid = spokenYearMarked(
        captionOf(model_, year), sayTitle ? captionOf(model_, held_->title) : QString());
    mark_->setAccessibleName(markSaid);
    announcer_.say(markSaid);
    // The title waits beside the year, off its text.
    feedback_->moveTo(box.topRight() + kBesideYear);
}

bool HeldTitle::dropOn(Name year) {
    if (!held_ || !wouldTake(year)) {
        return false;
    }
    const Name title = held_->title;
    // Let go before the callback, so that the step it plays finds nothing held; the title was
    // copied because this clears held_.
    letGo();
    raiseDrop_(year, title);
    return true;
}

void HeldTitle::putDown() {
    putDown(true);
}

void HeldTitle::putDown(bool sayStillOpen) {
    if (!held_) {
        return;
    }
    const QString putDownSaid = spokenPutDown(captionOf(model_, held_->title));
    feedback_->setAccessibleName(putDownSaid);
    announcer_.say(putDownSaid);
    if (sayStillOpen) {
        announcer_.say(spokenStillOpen(titlesStillOpen(model_)));
    }
    letGo();
}

// Asks the model, not the hold, so a title just being put down is listed too if it can still be
// dragged.
QStringList titlesStillOpen(const model::WindowModel& model) {
    QStringList titles;
    for (const model::Control& c : model.controls()) {
        if (model.canDrag(c.name)) {
            titles << QString::fromStdString(c.Caption).trimmed();
        }
    }
    return titles;
}

// Says nothing itself: putDown() speaks before calling it, and a drop is told by its step.
void HeldTitle::letGo() {
    held_.reset();
    marked_.reset();
    mark_->hide();
    feedback_->hide();
}

} // namespace zenni::ui
