#include "scene/graph_plane.h"

#include "core/graph_shape.h"
#include "scene/graph_scale.h"
#include "scene/graph_texts.h"

namespace hirei {
namespace {

constexpr float kReach = kGraphSteps * kGraphCell;
// The axes run past the grid to their arrows' tips.
constexpr float kAxisOverrun = 20;
constexpr float kArrowLength = 9;
constexpr float kArrowHalfWidth = 4;
constexpr float kAxisWidth = 2;
constexpr float kGridWidth = 1;
// Values as tall as the table's leave room for every other grid line's.
constexpr int kValueEvery = 2;
// The middle of an x value's row, and of the x axis's name under or over
// the values, this far from the x axis; a y value's near end this far from
// the y axis.
constexpr float kValueRow = 18;
constexpr float kNameRow = kValueRow + 29;
constexpr float kValueGap = 8;
// The middle of the y axis's name above its arrow's tip.
constexpr float kNameAbove = 16;
// A negative x's digit stands on its grid line and its minus sign hangs to
// the left, so that the digits line up with the lines as the positive ones do.
constexpr float kHalfDigit = 8;
// The right end of the x axis's name, near the pane's edge.
constexpr float kNameRight = 398;

// Where the values of one half of an axis stand: the side of the other axis
// (+1: below the x axis or right of the y axis) that the graph leaves free.
struct FreeSides {
    float negative_x;
    float positive_x;
    float positive_y;
    float negative_y;
};

// Rising graphs leave the second and fourth quadrants free, falling ones the
// first and third.
FreeSides SidesFor(GraphDiagonal diagonal) {
    if (diagonal == GraphDiagonal::Rising) return {-1, 1, -1, 1};
    return {1, -1, 1, -1};
}

void DrawGrid(Port& port) {
    for (int i = -kGraphSteps; i <= kGraphSteps; ++i) {
        const float offset = static_cast<float>(i) * kGraphCell;
        port.GraphDraw(
            LineShape(kGraphOriginX + offset, kGraphOriginY - kReach, 0, 2 * kReach, kGridWidth, Colour::Grey));
        port.GraphDraw(
            LineShape(kGraphOriginX - kReach, kGraphOriginY + offset, 2 * kReach, 0, kGridWidth, Colour::Grey));
    }
}

void DrawAxes(Port& port) {
    const float left = kGraphOriginX - kReach - kAxisOverrun;
    const float right = kGraphOriginX + kReach + kAxisOverrun;
    const float bottom = kGraphOriginY + kReach + kAxisOverrun;
    const float top = kGraphOriginY - kReach - kAxisOverrun;
    port.GraphDraw(LineShape(left, kGraphOriginY, right - left, 0, kAxisWidth, Colour::Black));
    port.GraphDraw(LineShape(right, kGraphOriginY, -kArrowLength, -kArrowHalfWidth, kAxisWidth, Colour::Black));
    port.GraphDraw(LineShape(right, kGraphOriginY, -kArrowLength, kArrowHalfWidth, kAxisWidth, Colour::Black));
    port.GraphDraw(LineShape(kGraphOriginX, bottom, 0, top - bottom, kAxisWidth, Colour::Black));
    port.GraphDraw(LineShape(kGraphOriginX, top, -kArrowHalfWidth, kArrowLength, kAxisWidth, Colour::Black));
    port.GraphDraw(LineShape(kGraphOriginX, top, kArrowHalfWidth, kArrowLength, kAxisWidth, Colour::Black));
}

// The y axis's name stands over its arrow, clear of every quadrant; the x
// axis's name at the right end, beyond the values on the free side.
void DrawNames(Port& port, const AxisNames& names, const FreeSides& sides) {
    const float top = kGraphOriginY - kReach - kAxisOverrun;
    port.GraphDraw(TextShape(kGraphOriginX, top - kNameAbove, kGraphNameSize, Align::Centre, names.y));
    port.GraphDraw(
        TextShape(kNameRight, kGraphOriginY + sides.positive_x * kNameRow, kGraphNameSize, Align::Right, names.x));
}

// A value beside the y axis, on the side given.
GraphShape YValue(float side, float y, const std::string& text) {
    const float x = kGraphOriginX + side * kValueGap;
    return TextShape(x, y, kGraphValueSize, side < 0 ? Align::Right : Align::Left, text);
}

void DrawValues(Port& port, double step, const FreeSides& sides) {
    // The origin's O stands under the x axis, on the side left free there.
    const float o_side = sides.negative_x > 0 ? -1.0f : 1.0f;
    port.GraphDraw(YValue(o_side, kGraphOriginY + kValueRow, "O"));
    for (int i = kValueEvery; i <= kGraphSteps; i += kValueEvery) {
        port.GraphDraw(TextShape(GraphPaneX(-i) + kHalfDigit, kGraphOriginY + sides.negative_x * kValueRow,
                                 kGraphValueSize, Align::Right, GraphNumber(-i)));
        port.GraphDraw(TextShape(GraphPaneX(i), kGraphOriginY + sides.positive_x * kValueRow, kGraphValueSize,
                                 Align::Centre, GraphNumber(i)));
        port.GraphDraw(YValue(sides.positive_y, GraphPaneY(i * step, step), GraphNumber(i * step)));
        port.GraphDraw(YValue(sides.negative_y, GraphPaneY(-i * step, step), GraphNumber(-i * step)));
    }
}

}  // namespace

float GraphPaneX(double minutes) { return static_cast<float>(kGraphOriginX + minutes * kGraphCell); }

float GraphPaneY(double km, double step) { return static_cast<float>(kGraphOriginY - km / step * kGraphCell); }

GraphDiagonal DiagonalOf(double k_or_d) { return k_or_d < 0 ? GraphDiagonal::Falling : GraphDiagonal::Rising; }

void DrawPlane(Port& port, double step, const AxisNames& names, GraphDiagonal diagonal) {
    const FreeSides sides = SidesFor(diagonal);
    port.ClearGraph();
    DrawGrid(port);
    DrawAxes(port);
    DrawNames(port, names, sides);
    DrawValues(port, step, sides);
}

}  // namespace hirei
