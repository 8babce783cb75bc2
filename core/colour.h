#pragma once

#include <cstdint>

namespace hirei {

// Palette numbers: the only colours the program draws. Light grey and red
// are the graph's: its grid and its points; orange is the cards that cover
// the board's values, pencil a pupil's prediction written on one. Blue and
// vermilion mark a prediction right or wrong: a pair that pupils who do not
// tell red from green still tell apart, beside marks of different shapes.
// Blue, green, vermilion and purple are also the runs kept on the graph to
// compare, each with a dash of its own as well; each run's formula is
// written in the same hue a little darker, so that it reads on white (at
// least 5 to 1 against it) and no pixel of it takes its line's tone.
enum class Colour : int {
    Black = 0,
    Blue = 1,
    BlueText = 11,
    Green = 2,
    GreenText = 3,
    Vermilion = 4,
    VermilionText = 9,
    PurpleText = 10,
    Purple = 5,
    Orange = 6,
    Grey = 7,
    Pencil = 8,
    Red = 12,
    Yellow = 14,
    White = 15
};

// A colour as red, green and blue, 0 to 255 each.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// The colour a palette number shows in, on every front-end.
constexpr Rgb PaletteRgb(Colour colour) {
    switch (colour) {
        case Colour::Blue: return {0, 90, 181};
        case Colour::BlueText: return {0, 72, 145};
        case Colour::Green: return {0, 158, 115};
        case Colour::GreenText: return {0, 127, 93};
        case Colour::Vermilion: return {213, 94, 0};
        case Colour::VermilionText: return {182, 80, 0};
        case Colour::Purple: return {204, 121, 167};
        case Colour::PurpleText: return {182, 69, 132};
        case Colour::Orange: return {255, 192, 112};
        case Colour::Pencil: return {70, 70, 84};
        case Colour::Grey: return {192, 192, 192};
        case Colour::Red: return {255, 0, 0};
        case Colour::Yellow: return {255, 255, 0};
        case Colour::White: return {255, 255, 255};
        case Colour::Black: break;
    }
    return {0, 0, 0};
}

}  // namespace hirei
