// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "WindowModel.h"

#include "Design.h"
#include "NumberText.h"

namespace zenni::model {

// Starts from a copy of the design, so the shared design keeps its initial state. From then on the
// setters record their effects in two bit sets, which takeChanges and takeCaptionWrites hand out
// and clear independently of each other.
WindowModel::WindowModel(std::string decimalSeparator)
    : controls_(design())
    , decimalSeparator_(std::move(decimalSeparator)) {}

void WindowModel::setCaption(Name name, std::string_view caption) {
    // Marked before the comparison; inside it, a repeated verdict would go unreported.
    captionWritten_.set(indexOf(name));
    if (at(name).Caption != caption) {
        at(name).Caption = caption;
        markChanged(name);
    }
}

void WindowModel::setVisible(Name name, bool visible) {
    if (at(name).Visible != visible) {
        at(name).Visible = visible;
        markChanged(name);
    }
}

void WindowModel::setEnabled(Name name, bool enabled) {
    if (at(name).Enabled != enabled) {
        at(name).Enabled = enabled;
        markChanged(name);
    }
}

void WindowModel::setChecked(Name name, bool checked) {
    if (at(name).Checked != checked) {
        at(name).Checked = checked;
        markChanged(name);
    }
}

double WindowModel::CellValue(Name cell) const {
    return parseCellNumber((*this)[cell].Caption, decimalSeparator_);
}

void WindowModel::AddToCell(Name cell, double step) {
    // The caption is the cell's only storage, so rounding in the text stops binary error from
    // building up: 0.4 + 0.2 gives 0.6000000000000001, is written as 0.6 and reads back as exactly
    // that.
    setCaption(cell, formatCellNumber(CellValue(cell) + step, decimalSeparator_));
}

bool WindowModel::takesEvents(Name name) const {
    const Control& c = (*this)[name];
    return c.Enabled && (c.Visible || !isWidget(c.cls));
}

bool WindowModel::canDrag(Name name) const {
    return takesEvents(name) && (*this)[name].DragMode == Drag::Automatic;
}

// The list is a snapshot: a timer switched off while a caller walks it stays listed, but
// Router::raise then refuses it.
std::vector<Name> WindowModel::dueTimers() const {
    std::vector<Name> due;
    for (const Control& c : controls_) {
        if (c.cls == ControlClass::Timer && c.Enabled) {
            due.push_back(c.name);
        }
    }
    return due;
}

namespace {

std::vector<Name> take(std::bitset<kControlCount>& marks) {
    std::vector<Name> names;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (marks.test(i)) {
            names.push_back(static_cast<Name>(i));
        }
    }
    // Each mark is handed out once. A control hidden and shown again between two calls is still
    // listed, since marks record writes that differed, not the net result.
    marks.reset();
    return names;
}

} // namespace

std::vector<Name> WindowModel::takeChanges() {
    return take(changed_);
}

std::vector<Name> WindowModel::takeCaptionWrites() {
    return take(captionWritten_);
}

} // namespace zenni::model
