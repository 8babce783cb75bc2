#pragma once

#include <string>

#include "core/colour.h"

namespace hirei {

// Which end of a text its x names: left end, middle or right end.
enum class Align { Left, Centre, Right };

// One shape on the graph pane, as the scene draws it and a front-end keeps
// it to paint the pane again at another scale. Coordinates are pane pixels,
// and a whole coordinate names the centre of its pixel on every front-end,
// so that a line one pixel wide on it covers exactly that pixel at 100 %.
struct GraphShape {
    // A line from (x, y) to (x + dx, y + dy), size pixels across, flat ends;
    // a filled disc of diameter size centred on (x, y); or text in the
    // window's face, size pixels high, its middle on row y, with align
    // naming the end of the text that x is: black, but for a kept run's
    // formula in its run's hue.
    enum class Kind { Line, Dot, Text };
    Kind kind = Kind::Line;
    float x = 0;
    float y = 0;
    // A line's run to its other end.
    float dx = 0;
    float dy = 0;
    // A line's width, a dot's diameter or a text's height.
    float size = 0;
    Colour colour = Colour::Black;
    Align align = Align::Left;
    std::string text;
};

inline GraphShape LineShape(float x, float y, float dx, float dy, float width, Colour colour) {
    return {GraphShape::Kind::Line, x, y, dx, dy, width, colour, Align::Left, {}};
}
inline GraphShape DotShape(float x, float y, float diameter, Colour colour) {
    return {GraphShape::Kind::Dot, x, y, 0, 0, diameter, colour, Align::Left, {}};
}
// Texts on the pane are black.
inline GraphShape TextShape(float x, float y, float size, Align align, const std::string& text,
                            Colour colour = Colour::Black) {
    return {GraphShape::Kind::Text, x, y, 0, 0, size, colour, align, text};
}

}  // namespace hirei
