// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/WindowModel.h"

#include <QMetaObject>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace zenni::ui {

class Announcer;
class ControlWidgets;

// What a screen reader is told as the quiz is played, and by which way it goes:
//  - a step's news (the verdict first, then what the step brought to the
//    screen), as a notice or announcement, by the `Announcer`;
//  - or in the name of the control that the focus moves to, when the step hands
//    the focus on (see `tell`);
//  - the screen read again, on F5.
// The titles taken up, marked and put down are told by the held title, through
// the same announcer.
class ScreenReaderNews {
public:
    // The news go to a screen reader through `announcer`, which the held title
    // tells its news through too. The start screen is no news: the window's name
    // and its button are said as it opens.
    ScreenReaderNews(QWidget& window, model::WindowModel& model, const ControlWidgets& widgets,
                     Announcer& announcer);
    ~ScreenReaderNews();
    ScreenReaderNews(const ScreenReaderNews&) = delete;
    ScreenReaderNews& operator=(const ScreenReaderNews&) = delete;

    // A step begins: news that the window's name still carries are old.
    void stepBegins();
    // A title dropped on a year.
    struct Drop {
        model::Name title;
        model::Name year;
    };
    // The step's news, the verdict first: the labels that `changes` bring into
    // view and the captions written on shown labels; after the verdict of a
    // `drop`, the title and the year, the year's own title if the line joins it
    // instead, and the titles still open. Takes the model's record of caption
    // writes, so call it once a step, before its changes are shown.
    QStringList takeNews(const std::vector<model::Name>& changes,
                         std::optional<Drop> drop = std::nullopt);
    // Tells the step's news. `focusHeir` is the control, or the window, that the
    // step hands the focus to, if it does: it takes the focus with the news.
    void tell(const QStringList& news, QWidget* focusHeir);
    // Reads again what the screen shows (the F5 key).
    void readScreenAgain();

private:
    // What the screen shows: the shown captions, leaving out the greyed titles
    // and years, and saying which statements are answered.
    QStringList screenNews() const;
    QStringList dropNews(const std::vector<model::Name>& changes, Drop drop) const;
    void carryInName(QWidget& heir, QStringList news);
    void forgetNewsIn(QWidget* lostFocus);

    QWidget& window_;
    model::WindowModel& model_;
    const ControlWidgets& widgets_;
    Announcer& announcer_;
    QWidget* namedWithNews_ = nullptr; // the box or window whose name begins with a step's news
    QMetaObject::Connection focusWatch_;
};

} // namespace zenni::ui
