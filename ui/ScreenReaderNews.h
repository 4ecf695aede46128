// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/Routing.h"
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
//    screen, then the details of the answer), as a notice or announcement, by
//    the `Announcer`;
//  - or in the window's name, when the step hands the focus to the window and
//    the screen reader would name the window first (see `tell`);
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
    // What the player did in a step, as the window raised it.
    struct Step {
        model::Name target;
        model::Event event;
        std::optional<model::Name> source; // the title dropped
    };
    // A step's news: first the verdict, the labels that `changes` bring into
    // view and the captions written on shown labels (the result line grade
    // first); then the details of the answer, which a braille display's first
    // cells can spare: after a drop, the pair that the line drawn joins and the
    // titles still open (the title dropped first, if it is one); after a
    // statement's answer, the statement and the box chosen.
    struct News {
        QStringList first;
        QStringList details;
    };
    // Takes the model's record of caption writes, so call it once a step, before
    // its changes are shown.
    News takeNews(const std::vector<model::Name>& changes, const Step& step);
    // Tells the step's news. `focusHeir` is the window, if the step hands it the
    // focus: it takes the focus, with the news in its name where a screen reader
    // names it first (bridgeNamesTheFocusFirst), or before the notice elsewhere.
    void tell(const News& news, QWidget* focusHeir);
    // Reads again what the screen shows (the F5 key).
    void readScreenAgain();

private:
    // What the screen shows: the shown captions, leaving out the greyed titles
    // and years, and saying which statements are answered.
    QStringList screenNews() const;
    QStringList dropDetails(const std::vector<model::Name>& changes, model::Name title,
                            model::Name year) const;
    QStringList answerDetails(model::Name box) const;
    void carryInName(QStringList news);
    void forgetNewsIn(QWidget* lostFocus);

    QWidget& window_;
    model::WindowModel& model_;
    const ControlWidgets& widgets_;
    Announcer& announcer_;
    bool windowNamedWithNews_ = false;
    QMetaObject::Connection focusWatch_;
};

} // namespace zenni::ui
