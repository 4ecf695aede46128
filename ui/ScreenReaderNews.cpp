// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenReaderNews.h"

#include "AccessibleObjects.h"
#include "Announcer.h"
#include "ControlWidgets.h"
#include "HeldTitle.h"
#include "SpokenWords.h"

#include "model/Design.h"

#include <QApplication>
#include <QCheckBox>
#include <QWidget>

#include <algorithm>

namespace zenni::ui {

using model::ControlClass;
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
    if (namedWithNews_ == &window_) {
        forgetNewsIn(&window_); // the window holds the focus still
    }
}

QStringList ScreenReaderNews::takeNews(const std::vector<Name>& changes, std::optional<Drop> drop) {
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
    QStringList pieces;
    for (const Name name : news) {
        pieces << spokenNumbers(QString::fromStdString(model_[name].Caption));
    }
    if (drop) {
        const qsizetype afterVerdict = !news.empty() && saidFirst(news.front()) ? 1 : 0;
        pieces = pieces.mid(0, afterVerdict) + dropNews(changes, *drop) + pieces.mid(afterVerdict);
    }
    return pieces;
}

QStringList ScreenReaderNews::dropNews(const std::vector<Name>& changes, Drop drop) const {
    const auto caption = [this](Name name) {
        return QString::fromStdString(model_[name].Caption).trimmed();
    };
    QStringList told{spokenDrop(caption(drop.title), caption(drop.year))};
    // The year's own title, greyed with it, when the title dropped was another.
    for (const Name name : changes) {
        const model::Control& c = model_[name];
        if (c.DragMode == model::Drag::Automatic && !c.Enabled && name != drop.title) {
            told << spokenJoined(caption(drop.year), caption(name));
        }
    }
    if (const QStringList open = titlesStillOpen(model_); !open.isEmpty()) {
        told << spokenStillOpen(open);
    }
    return told;
}

void ScreenReaderNews::tell(const QStringList& news, QWidget* focusHeir) {
    if (focusHeir && !news.isEmpty()) {
        carryInName(*focusHeir, news);
    } else {
        announcer_.say(news);
    }
    // With what was said before a deferred screen, if none is due.
    announcer_.tellIfSettled();
}

// A workaround for screen readers that name the control the focus moves to at
// once, cutting short or putting off any notice told with it (seen with Orca 43
// on Qt 6.4 and Orca 48 on Qt 6.8, in Debian 12 and 13): the news head the
// name of the control, or the window, that takes the focus, until it loses it
// again. To remove it, have `tell` give every step's news to the announcer and
// drop this function, `forgetNewsIn`, `namedWithNews_` and `focusWatch_`, with
// `nameWindowWithNews` and the frame's name that reads it (AccessibleObjects.cpp).
void ScreenReaderNews::carryInName(QWidget& heir, QStringList news) {
    if (&heir == &window_) {
        nameWindowWithNews(window_, announcer_.asMessage(news));
    } else {
        news << heir.accessibleName();
        heir.setAccessibleName(news.join(QLatin1Char(' ')));
    }
    heir.setFocus(Qt::OtherFocusReason);
    namedWithNews_ = &heir;
}

void ScreenReaderNews::forgetNewsIn(QWidget* lostFocus) {
    if (lostFocus && lostFocus == namedWithNews_) {
        if (auto* box = qobject_cast<QCheckBox*>(lostFocus)) {
            nameBox(*box);
        } else {
            nameWindowWithNews(window_, {});
        }
        namedWithNews_ = nullptr;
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
