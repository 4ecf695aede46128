// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenReaderNews.h"

#include "AccessibilityBridge.h"
#include "AccessibleObjects.h"
#include "Announcer.h"
#include "ControlWidgets.h"
#include "HeldTitle.h"
#include "SpokenWords.h"

#include "model/Design.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace zenni::ui {

using model::ControlClass;
using model::Event;
using model::Name;

namespace {

// The verdict tells of the answer just given: what the answer brought to the
// screen comes after it.
bool saidFirst(Name name) {
    return name == model::kVerdictLabel;
}

// F5 reads neither the verdict, which is told with its answer, nor the credit
// line, which is no news.
bool readAgain(Name name) {
    return name != model::kVerdictLabel && name != model::kCreditLine;
}

} // namespace

ScreenReaderNews::ScreenReaderNews(QWidget& window, model::WindowModel& model,
                                   const ControlWidgets& widgets, Announcer& announcer)
    : window_(window)
    , model_(model)
    , widgets_(widgets)
    , announcer_(announcer) {
    focusWatch_ =
        QObject::connect(qApp, &QApplication::focusChanged, &window,
                         [this](QWidget* lostFocus, QWidget*) { forgetNewsIn(lostFocus); });
    model_.takeCaptionWrites();
}

ScreenReaderNews::~ScreenReaderNews() {
    // The focus leaves the widgets as they go, after the window has stopped being one.
    QObject::disconnect(focusWatch_);
}

void ScreenReaderNews::stepBegins() {
    if (windowNamedWithNews_) {
        forgetNewsIn(&window_); // the window holds the focus still
    }
}

ScreenReaderNews::News ScreenReaderNews::takeNews(const std::vector<Name>& changes,
                                                  const Step& step) {
    std::vector<Name> news;
    for (const Name name : changes) {
        const model::Control& c = model_[name];
        const QWidget* widget = widgets_.widgetFor(name);
        if (c.cls == ControlClass::Label && c.Visible && widgets_.liesInWindow(c) &&
            (!widget || widget->isHidden())) {
            news.push_back(name);
        }
    }
    for (const Name name : model_.takeCaptionWrites()) {
        const model::Control& c = model_[name];
        if (c.cls == ControlClass::Label && c.Visible && widgets_.liesInWindow(c)) {
            news.push_back(name);
        }
    }
    std::ranges::sort(news);
    news.erase(std::ranges::unique(news).begin(), news.end());
    std::ranges::stable_partition(news, saidFirst);
    News told;
    for (const Name name : news) {
        const QString caption = QString::fromStdString(model_[name].Caption);
        told.first << (name == model::kResultLine ? spokenResult(caption)
                                                  : QStringList{spokenNumbers(caption)});
    }
    if (step.event == Event::DragDrop && step.source) {
        told.details = dropDetails(changes, *step.source, step.target);
    } else if (step.event == Event::Click && model_[step.target].cls == ControlClass::CheckBox) {
        told.details = answerDetails(step.target);
    }
    return told;
}

QStringList ScreenReaderNews::dropDetails(const std::vector<Name>& changes, Name title,
                                          Name year) const {
    const auto caption = [this](Name name) {
        return QString::fromStdString(model_[name].Caption).trimmed();
    };
    QStringList told;
    // The year's own title, greyed with it, whichever title was dropped.
    for (const Name name : changes) {
        const model::Control& c = model_[name];
        if (c.DragMode == model::Drag::Automatic && !c.Enabled) {
            told << spokenJoined(caption(name), caption(year));
        }
    }
    // A title dropped on another's year is still open: it comes first.
    QStringList open = titlesStillOpen(model_);
    if (open.removeOne(caption(title))) {
        open.prepend(caption(title));
    }
    if (!open.isEmpty()) {
        told << spokenStillOpen(open);
    }
    return told;
}

QStringList ScreenReaderNews::answerDetails(Name box) const {
    const QWidget* widget = widgets_.widgetFor(box);
    return {spokenAnswered(captionAbove(widget)),
            spokenAnswer(QString::fromStdString(model_[box].Caption))};
}

void ScreenReaderNews::tell(const News& news, QWidget* focusHeir) {
    const bool inName =
        focusHeir == &window_ && !news.first.isEmpty() && bridgeNamesTheFocusFirst();
    if (inName) {
        carryInName(news.first + news.details); // before the focus comes to the window
    }
    if (focusHeir) {
        focusHeir->setFocus(Qt::OtherFocusReason); // before a notice, which then keeps it
    }
    if (!inName) {
        announcer_.say(news.first);
        announcer_.sayLast(news.details);
    }
    // With what was said before a deferred screen, if none is due.
    announcer_.tellIfSettled();
}

// A workaround for screen readers that name the control the focus moves to at
// once, cutting short or putting off any notice told with it (seen with Orca 43
// on Qt 6.4 and Orca 48 on Qt 6.8, in Debian 12 and 13): when a step hands the
// focus to the window, its news head the window's name until the window loses
// the focus, or the next step begins. To remove it, have `tell` give every
// step's news to the announcer and drop this function, `forgetNewsIn`,
// `windowNamedWithNews_` and `focusWatch_`, with `nameWindowWithNews` and the
// frame's name that reads it (AccessibleObjects.cpp).
void ScreenReaderNews::carryInName(QStringList news) {
    nameWindowWithNews(window_, announcer_.asMessage(std::move(news)));
    windowNamedWithNews_ = true;
}

void ScreenReaderNews::forgetNewsIn(QWidget* lostFocus) {
    if (lostFocus == &window_ && windowNamedWithNews_) {
        nameWindowWithNews(window_, {});
        windowNamedWithNews_ = false;
    }
}

void ScreenReaderNews::readScreenAgain() {
    announcer_.say(screenNews());
    announcer_.tellIfSettled();
}

QStringList ScreenReaderNews::screenNews() const {
    QStringList answered;
    for (const model::Control& c : model_.controls()) {
        if (c.cls == ControlClass::CheckBox && c.Visible && !c.Enabled) {
            answered << captionAbove(widgets_.widgetFor(c.name));
        }
    }
    QStringList pieces;
    for (const model::Control& c : model_.controls()) {
        const QString caption = QString::fromStdString(c.Caption).trimmed();
        if (!c.Visible || caption.isEmpty() || !readAgain(c.name)) {
            continue;
        }
        if (c.cls == ControlClass::Label && answered.contains(caption)) {
            pieces << spokenAnswered(caption);
        } else if ((c.cls == ControlClass::Label && c.Enabled) ||
                   c.cls == ControlClass::CommandButton) {
            pieces << spokenNumbers(caption);
        }
    }
    return pieces;
}

} // namespace zenni::ui
