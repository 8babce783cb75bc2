#pragma once

#include <cstdint>

namespace hirei {

// Palette numbers: the only colours the program draws. Light grey and red
// are the graph's: its grid and its points; orange is the cards that cover
// the board's values, pencil a pupil's prediction written on one. Blue and
// vermilion mark a prediction right or wrong: a pair that pupils who do not
// tell red from green still tell apart, beside marks of different shapes.
enum class Colour : int {
    Black = 0,
    Blue = 1,
    Vermilion = 4,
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
        case Colour::Vermilion: return {213, 94, 0};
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
