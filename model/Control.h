// SPDX-FileCopyrightText: 2026 The Zenni developers
// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zenni::model {

// Every control of the window, named as in the window design. The order is the
// order of the design table (model/Design.cpp): the stacking order, from the
// bottom up.
enum class Name : std::uint8_t {
    Form1,
    Label1,
    Command1,
    Image1,
    Label2,
    Label23,
    Label29,
    Label30,
    Image2,
    Label3,
    Label4,
    Label5,
    Label9,
    Label7,
    Label8,
    Label12,
    Label10,
    Label11,
    Label13,
    Label14,
    Label15,
    Label17,
    Label16,
    Label18,
    Label21,
    Label19,
    Label20,
    Label22,
    Line1,
    Line2,
    Line3,
    Line4,
    Line5,
    Label25,
    Label26,
    Label27,
    Check1,
    Check2,
    Check3,
    Check4,
    Check5,
    Check6,
    Label6,
    Label24,
    Label28,
    Timer1,
    Timer2,
};

inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Name::Timer2) + 1;

constexpr std::size_t indexOf(Name name) {
    return static_cast<std::size_t>(name);
}

enum class ControlClass : std::uint8_t { Form, Label, CheckBox, CommandButton, Image, Line, Timer };

// A label's DragMode: 0 leaves dragging to code (no control of this window
// does), 1 starts a drag as soon as the player presses on the label.
enum class Drag : std::uint8_t { Manual = 0, Automatic = 1 };

enum class Picture : std::uint8_t { None, Portrait, BookCover, Icon };

using Twips = int;
inline constexpr Twips kTwipsPerPixelAt96Dpi = 15;

struct Box {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;

    constexpr Twips right() const { return left + width; }
    constexpr Twips bottom() const { return top + height; }
    friend constexpr bool operator==(const Box&, const Box&) = default;
};

struct LineEnds {
    Twips X1 = 0;
    Twips Y1 = 0;
    Twips X2 = 0;
    Twips Y2 = 0;
    friend constexpr bool operator==(const LineEnds&, const LineEnds&) = default;
};

// A colour as the design gives it: the control's default, an RGB value, one of the
// desktop's system colours (13 selection highlight, 14 highlighted text), or no
// colour at all for a transparent background.
struct Colour {
    enum class Kind : std::uint8_t { Default, Rgb, System, Transparent };
    Kind kind = Kind::Default;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    int systemIndex = 0;

    static constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return {Kind::Rgb, r, g, b, 0};
    }
    static constexpr Colour system(int index) { return {Kind::System, 0, 0, 0, index}; }
    static constexpr Colour transparent() { return {Kind::Transparent, 0, 0, 0, 0}; }
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr int kSystemHighlight = 13;
inline constexpr int kSystemHighlightText = 14;

// A font request: points == 0 means the window's default font.
struct Font {
    double points = 0;
    bool bold = false;

    constexpr bool isWindowDefault() const { return points == 0; }
    friend constexpr bool operator==(const Font&, const Font&) = default;
};

// One control of the window: what the design fixes for the whole run, and the
// few properties that change while the quiz is played. The design's own
// properties keep the design's names, in its case (Caption, Visible, Enabled,
// Checked, Tag, DragMode, Interval), as do its controls, events and cell
// operations (CellValue, AddToCell); what the program adds is in its own
// camelCase.
struct Control {
    Name name{};
    std::string_view designName;
    ControlClass cls{};
    Box box{};       // everything but lines and timers
    LineEnds ends{}; // lines only
    Font font{};
    Colour foreColour{};
    Colour backColour = Colour::transparent();
    std::string_view Tag;
    Drag DragMode = Drag::Manual;
    int Interval = 0; // timers only, in milliseconds
    Picture picture = Picture::None;
    // What a screen reader says of a control that shows no text of its own (the
    // window, the pictures, the lines); empty for the rest, named by their captions.
    std::string_view description;

    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
    bool Checked = false; // check boxes only; only the player changes it
};

// Whether a control of this class sits on the window as something the player
// sees and points at: everything but the window itself and the timers.
constexpr bool isWidget(ControlClass cls) {
    return cls != ControlClass::Form && cls != ControlClass::Timer;
}

} // namespace zenni::model
