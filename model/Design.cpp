// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#include "Design.h"

namespace zenni::model {

namespace {

using enum ControlClass;

// These two name the fifth column, a control's Visible at the start. Label23 and Label29 begin
// Shown but with empty captions and no background, so they show nothing until text is written into
// them.
constexpr bool Shown = true;
constexpr bool Hidden = false;

// Sizes are in points, as Font takes them, while the geometry columns are in twips.
constexpr Font Bold24{24, true};
constexpr Font Regular24{24, false};
constexpr Font Regular18{18, false};
constexpr Font Regular12{12, false};
constexpr Font Bold975{9.75, true};
// The form's row alone uses this explicit size. ByWindow there would make the window's font refer
// to itself.
constexpr Font WindowFont{9, false};
// With points left at 0, isWindowDefault() holds for this request, so a control with it follows
// the window's font. On the pictures, lines and timers it only fills the column.
constexpr Font ByWindow{};

// Kind::Default tells this apart from black: the colour bytes are 0 here as they are in rgb(0, 0,
// 0), yet the two compare unequal because the kind differs.
constexpr Colour Default{};
// As a background this differs from Default, which leaves the control its own opaque one. The
// three number cells are the rows that ask for Default there.
constexpr Colour Transparent = Colour::transparent();
constexpr Colour White = Colour::rgb(255, 255, 255);
constexpr Colour Red = Colour::rgb(255, 0, 0);
constexpr Colour Green = Colour::rgb(0, 128, 0);
// The two system colours carry only an index (13 and 14), not red, green and blue, so whatever
// paints them has to look up the desktop's colour. Their colour bytes stay 0 and mean nothing.
constexpr Colour Highlight = Colour::system(kSystemHighlight);
constexpr Colour HighlightText = Colour::system(kSystemHighlightText);

constexpr Drag Manual = Drag::Manual;
// Only the five titles of the matching board use this. The years they are dropped on stay Manual,
// since they are never dragged themselves.
constexpr Drag Auto = Drag::Automatic;

constexpr Picture NoPicture = Picture::None;
constexpr Picture Portrait = Picture::Portrait;
constexpr Picture BookCover = Picture::BookCover;
constexpr Picture Icon = Picture::Icon;

// One row of the table below. For a line the four numbers are X1, Y1, X2, Y2;
// for every other class left, top, width, height. All in twips. "tag" is the
// Tag, "drag" the DragMode, "ms" a timer's Interval.
struct Row {
    // The row's position must equal this name's numeric value, because the finished table is
    // indexed by it. The order is also the stacking order, so moving a row means moving the
    // enumerator in Control.h too, and changes what lies on top of what.
    Name name;
    // A view of the literal that CONTROL makes. Like the other views in a row it points at static
    // storage, so the Control copied from the row can keep it for the whole run.
    std::string_view designName;
    ControlClass cls;
    // Which meaning the four numbers have depends on cls alone. Form1's 12900 by 5355 twips is a
    // size, at 15 twips to the pixel 860 by 357 pixels. Line1's last two numbers, 7440 and 3960,
    // are an end point, not a width and a height.
    std::array<Twips, 4> geometry;
    bool visible;
    // The defaults from here on matter only to a row that stops early; the rows below fill in
    // every column. Values are matched by position, so a new field needs its column in the same
    // place. Swapping fore with back, or caption with tag, would still compile, as the types are
    // the same.
    std::string_view caption = {};
    Font font = ByWindow;
    Colour fore = Default;
    Colour back = Transparent;
    // On the titles this equals the digit that leads the caption. Label17 carries "4" and Label16
    // "5", so the tag cannot be worked out from the control's number.
    std::string_view tag = {};
    Drag dragMode = Drag::Manual;
    // Both timers have 1, the shortest nonzero interval in whole milliseconds, and every other row
    // has 0.
    int interval = 0;
    Picture picture = Picture::None;
};

// Fills the first two fields from one word: CONTROL(Label1) becomes Name::Label1, "Label1". The
// enumerator and its spelled name therefore cannot drift apart, and a misspelt control does not
// compile.
#define CONTROL(n) Name::n, #n

// clang-format off
constexpr Row kRows[] = {
//   control            class           left   top  width height   visible caption                                         font        fore       back           tag  drag    ms  picture
    {CONTROL(Form1),    Form,          {   0,    0, 12900, 5355},  Shown,  "Зэнни",                                        WindowFont, Default,   White,         "",  Manual, 0,  Icon},

    // The title and the result line lie beneath every option, title and year.
    {CONTROL(Label1),   Label,         {2760,  240,  7575, 1815},  Shown,  "Тест на знание биографии Зэнни",               Bold24,     Highlight, Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Command1), CommandButton, {5280,  960,  2175,  615},  Shown,  "СТАРТ",                                        Bold24,     Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Image1),   Image,         {4800, 1680,  3000, 3600},  Shown,  "",                                             ByWindow,   Default,   Transparent,   "",  Manual, 0,  Portrait},
    {CONTROL(Label2),   Label,         {2640,  840, 10455,  855},  Hidden, "Вопрос первый: где и когда родилась Зэнни?",   Regular18,  Red,       Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label23),  Label,         {4800, 4440,  2655,  615},  Shown,  "",                                             Regular18,  Highlight, Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label29),  Label,         {3600, 4200,  5895, 1215},  Shown,  "",                                             Regular24,  Green,     Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label30),  Label,         {10800,5040,  2055,  375},  Shown,  "Викторина «Зэнни», 2026",                      Bold975,    Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Image2),   Image,         {5280, 1320,  2160, 2775},  Hidden, "",                                             ByWindow,   Default,   Transparent,   "",  Manual, 0,  BookCover},

    // The three single-choice questions: each question's options take the rows of the previous one's.
    {CONTROL(Label3),   Label,         {3840, 1800,  2655,  495},  Hidden, "а)Париж , 1868 ",                              Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label4),   Label,         {3840, 2640,  2775,  495},  Hidden, "б)Москва , 1876 ",                             Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label5),   Label,         {3840, 3480,  4935,  495},  Hidden, "в)Санкт – Петербурге , 1872",                  Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label9),   Label,         {3840, 1800,  4935,  495},  Hidden, "а)Елена Корвельская",                          Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label7),   Label,         {3840, 2640,  4935,  495},  Hidden, "б)Надежда Корвельская",                        Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label8),   Label,         {3840, 3480,  4935,  495},  Hidden, "в)Мария Корвельская",                          Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label12),  Label,         {3840, 1800,  2655,  495},  Hidden, "а)Киев ",                                      Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label10),  Label,         {3840, 2640,  3615,  495},  Hidden, "б)Константинополь",                            Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label11),  Label,         {3840, 3480,  1695,  495},  Hidden, "в)Париж",                                      Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},

    // The matching board: titles (dragged, with the tag each year expects) and years (dropped on).
    {CONTROL(Label13),  Label,         {3480, 1800,  3255,  495},  Hidden, "1)\"Воспоминания\"",                           Regular18,  Default,   Transparent,   "1", Auto,   0,  NoPicture},
    {CONTROL(Label14),  Label,         {3480, 2280,  2895,  495},  Hidden, "2)\"Тихая заводь\"",                           Regular18,  Default,   Transparent,   "2", Auto,   0,  NoPicture},
    {CONTROL(Label15),  Label,         {3480, 2760,  1575,  495},  Hidden, "3)\"Рысь\"",                                   Regular18,  Default,   Transparent,   "3", Auto,   0,  NoPicture},
    {CONTROL(Label17),  Label,         {3480, 3240,  2775,  495},  Hidden, "4)\"Всё о любви\"",                            Regular18,  Default,   Transparent,   "4", Auto,   0,  NoPicture},
    {CONTROL(Label16),  Label,         {3480, 3720,  3255,  495},  Hidden, "5)\"Земная радуга\"",                          Regular18,  Default,   Transparent,   "5", Auto,   0,  NoPicture},
    {CONTROL(Label18),  Label,         {7560, 1800,  1215,  495},  Hidden, "в)1923",                                       Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label21),  Label,         {7560, 2280,  1215,  495},  Hidden, "д)1952",                                       Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label19),  Label,         {7560, 2760,  1215,  495},  Hidden, "а)1931",                                       Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label20),  Label,         {7560, 3240,  1215,  495},  Hidden, "г)1946",                                       Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label22),  Label,         {7560, 3720,  1215,  495},  Hidden, "б)1921",                                       Regular18,  Default,   Transparent,   "",  Manual, 0,  NoPicture},

    // The lines that join each year to its title:  X1    Y1    X2    Y2
    {CONTROL(Line1),    Line,          {6240, 2520,  7440, 3960},  Hidden, "",                                             ByWindow,   Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Line2),    Line,          {7440, 2040,  4920, 3000},  Hidden, "",                                             ByWindow,   Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Line3),    Line,          {6600, 2040,  7440, 3000},  Hidden, "",                                             ByWindow,   Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Line4),    Line,          {7440, 3480,  6120, 3480},  Hidden, "",                                             ByWindow,   Default,   Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Line5),    Line,          {7440, 2520,  6480, 3960},  Hidden, "",                                             ByWindow,   Default,   Transparent,   "",  Manual, 0,  NoPicture},

    // The statements, each with its "Верно" box above its "Неверно" box.
    {CONTROL(Label25),  Label,         {1560, 2160,  2895,  735},  Hidden, "Любимый жанр Зэнни - миниатюра",               Regular12,  Highlight, Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label26),  Label,         {4680, 2160,  2895,  735},  Hidden, "Зэнни считала себя юмористкой",                Regular12,  Highlight, Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Label27),  Label,         {7560, 2040,  4215,  975},  Hidden, "Рассказы Зэнни были настолько популярны, что даже существовали духи и конфеты с её именем. ", Regular12,  Highlight, Transparent,   "",  Manual, 0,  NoPicture},
    {CONTROL(Check1),   CheckBox,      {1920, 3120,   975,  255},  Hidden, "Верно",                                        ByWindow,   Default,   HighlightText, "",  Manual, 0,  NoPicture},
    {CONTROL(Check2),   CheckBox,      {1920, 3600,  1095,  255},  Hidden, "Неверно",                                      ByWindow,   Default,   HighlightText, "",  Manual, 0,  NoPicture},
    {CONTROL(Check3),   CheckBox,      {5040, 3120,   975,  255},  Hidden, "Верно",                                        ByWindow,   Default,   HighlightText, "",  Manual, 0,  NoPicture},
    {CONTROL(Check4),   CheckBox,      {5040, 3600,  1095,  255},  Hidden, "Неверно",                                      ByWindow,   Default,   HighlightText, "",  Manual, 0,  NoPicture},
    {CONTROL(Check5),   CheckBox,      {7920, 3120,   975,  255},  Hidden, "Верно",                                        ByWindow,   Default,   HighlightText, "",  Manual, 0,  NoPicture},
    {CONTROL(Check6),   CheckBox,      {7920, 3600,  1095,  255},  Hidden, "Неверно",                                      ByWindow,   Default,   HighlightText, "",  Manual, 0,  NoPicture},

    // The number cells: score, drops made, statements answered (in steps of 0.4).
    // Opaque, wholly below the client area and never shown.
    {CONTROL(Label6),   Label,         { 720, 6120,   735,  495},  Hidden, "0",                                            ByWindow,   Default,   Default,       "",  Manual, 0,  NoPicture},
    {CONTROL(Label24),  Label,         { 720, 6720,   735,  495},  Hidden, "0",                                            ByWindow,   Default,   Default,       "",  Manual, 0,  NoPicture},
    {CONTROL(Label28),  Label,         { 720, 7320,   735,  615},  Hidden, "0",                                            ByWindow,   Default,   Default,       "",  Manual, 0,  NoPicture},

    // The two one-shot steps between screens; the window's Load switches both off.
    {CONTROL(Timer1),   Timer,         {   0,    0,     0,    0},  Hidden, "",                                             ByWindow,   Default,   Transparent,   "",  Manual, 1,  NoPicture},
    {CONTROL(Timer2),   Timer,         {   0,    0,     0,    0},  Hidden, "",                                             ByWindow,   Default,   Transparent,   "",  Manual, 1,  NoPicture},
};

} // namespace

// What the handlers write, word for word; the first question is Label2's
// caption above. Every caption, here and above, must fit its label's box
// (tst_captions). The keys answer an option, take up a title or drop it on a
// year by the letter or digit that leads its caption before ")" ("а)", "1)"...):
// an option, title or year of the design keeps such a lead of its own
// (tst_keyboard).
constexpr Words kWords{
    .question2 =         "Вопрос второй: настоящее имя Зэнни -  ",
    .question3 =         "Вопрос третий: куда в 1920 году отъехала Зэнни?",
    .boardHeading =      "Соотнесите дату написания и название произведения",
    .answerRight =       "Правильно!",
    .answerWrong =       "Неправильно!",
    .matchTrue =         "Верно!",
    .matchFalse =        "Неверно!",
    .resultBefore =      "Ваш результат ",
    .resultAfter =       " баллов",
    .gradeExcellent =    " - ПРЕВОСХОДНО!",
    .gradeGreat =        " - ОТЛИЧНО!",
    .gradeNormal =       " - Нормально",
    .gradeBelowAverage = " - Ниже среднего",
    .gradePoor =         " - Плохо",
};

namespace {

// What a screen reader says of the controls that show no text of their own.
struct Description {
    // Each name should appear once. fromRow does not stop at the first match, so a second entry
    // for the same name would silently replace the first.
    Name name;
    std::string_view spoken;
};

// Entries are found by name, so their order is free. The line texts quote the captions of the
// years and titles above and must be changed along with them. They also follow the geometry: Line1
// runs from height 2520, within Label14 (2280 to 2775), to 3960, within Label22 (3720 to 4215),
// hence title 2) and year б).
constexpr Description kDescriptions[] = {
    {Name::Form1,  "Викторина о жизни и творчестве Зэнни"},
    {Name::Image1, "Портрет Зэнни"},
    {Name::Image2, "Книга рассказов Зэнни"},
    {Name::Line1,  "Линия от года б)1921 к его произведению 2)\"Тихая заводь\""},
    {Name::Line2,  "Линия от года в)1923 к его произведению 3)\"Рысь\""},
    {Name::Line3,  "Линия от года а)1931 к его произведению 1)\"Воспоминания\""},
    {Name::Line4,  "Линия от года г)1946 к его произведению 4)\"Всё о любви\""},
    {Name::Line5,  "Линия от года д)1952 к его произведению 5)\"Земная радуга\""},
};
// clang-format on

#undef CONTROL

// design() reads exactly kControlCount rows, so a shorter table would be read past its end. The
// count is taken from Timer2, the last enumerator: a name added after Timer2 must also take its
// place in that formula, or this check would not notice its missing row.
static_assert(std::size(kRows) == kControlCount, "one row per control");

// Compares each row's place with its name's value while compiling. Label2, for example, has the
// value 4, so its row must be the fifth. A duplicated name fails as well, since one value cannot
// match two places.
constexpr bool rowsInNameOrder() {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (indexOf(kRows[i].name) != i) {
            return false;
        }
    }
    return true;
}
// Together with the count check this makes rows and names match one to one, so indexOf(name) can
// be used as a subscript without a search.
static_assert(rowsInNameOrder(), "the table is indexed by Name");

// Turns a constant row into a Control whose changing properties can be written. Checked has no
// column and keeps its default, false, so every box starts unticked.
Control fromRow(const Row& row) {
    Control c;
    c.name = row.name;
    c.designName = row.designName;
    c.cls = row.cls;
    // The names suit a box. For a line, w and h hold X2 and Y2.
    const auto [a, b, w, h] = row.geometry;
    // Only the member that fits the class is filled; the other stays all zeros. Timers take the
    // box branch, with the zeros of their rows.
    if (row.cls == Line) {
        c.ends = {a, b, w, h};
    } else {
        c.box = {a, b, w, h};
    }
    c.font = row.font;
    c.foreColour = row.fore;
    c.backColour = row.back;
    c.Tag = row.tag;
    c.DragMode = row.dragMode;
    c.Interval = row.interval;
    c.picture = row.picture;
    // A control without an entry leaves the loop with an empty description, which by Control's
    // rule means that its caption names it.
    for (const Description& d : kDescriptions) {
        if (d.name == row.name) {
            c.description = d.spoken;
        }
    }
    // The caption becomes a string of its own because it changes during play, unlike the tag and
    // the design name, which stay views of literals.
    c.Caption = std::string(row.caption);
    c.Visible = row.visible;
    // There is no column for this: every control starts enabled, both timers included.
    c.Enabled = true;
    return c;
}

} // namespace

// Hands out the one shared table of starting values, indexed by indexOf:
// design()[indexOf(Name::Command1)] is the start button. The reference stays valid until the
// program's statics are destroyed. The table is const, so code that plays the quiz has to change a
// copy.
const std::array<Control, kControlCount>& design() {
    // Built on the first call and kept from then on. The language runs this initialiser once even
    // if several threads make that first call together.
    static const std::array<Control, kControlCount> table = [] {
        std::array<Control, kControlCount> controls;
        for (std::size_t i = 0; i < kControlCount; ++i) {
            // The index is within kRows, and lands on the control of that value, only because of
            // the two compile-time checks above.
            controls[i] = fromRow(kRows[i]);
        }
        return controls;
    }();
    return table;
}

} // namespace zenni::model
