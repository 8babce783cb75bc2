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
constexpr float kValueSize = 13;
constexpr float kNameSize = 16;
// Values sit this far from the axis they label.
constexpr float kValueGap = 12;
// A negative minute's digit stands on its grid line and its minus sign
// hangs to the left, so that "−1" keeps clear of the "O" at the origin.
constexpr float kHalfDigit = 4;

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
    // The x axis's name stands over its arrow, the y axis's beside its tip.
    port.GraphDraw(TextShape(right + 14, kGraphOriginY - kValueGap - 2, kNameSize, Align::Right, "x（分）"));
    port.GraphDraw(TextShape(kGraphOriginX + 10, top, kNameSize, Align::Left, "y（km）"));
    port.GraphDraw(TextShape(kGraphOriginX - 5, kGraphOriginY + kValueGap, kValueSize, Align::Right, "O"));
}

void DrawValues(Port& port, double step) {
    for (int i = -kGraphSteps; i <= kGraphSteps; ++i) {
        if (i == 0) continue;
        if (i < 0) {
            port.GraphDraw(TextShape(GraphPaneX(i) + kHalfDigit, kGraphOriginY + kValueGap, kValueSize, Align::Right,
                                     GraphNumber(i)));
        } else {
            port.GraphDraw(
                TextShape(GraphPaneX(i), kGraphOriginY + kValueGap, kValueSize, Align::Centre, GraphNumber(i)));
        }
        port.GraphDraw(
            TextShape(kGraphOriginX - 5, GraphPaneY(i * step, step), kValueSize, Align::Right, GraphNumber(i * step)));
    }
}

}  // namespace

float GraphPaneX(double minutes) { return static_cast<float>(kGraphOriginX + minutes * kGraphCell); }

float GraphPaneY(double km, double step) { return static_cast<float>(kGraphOriginY - km / step * kGraphCell); }

void DrawPlane(Port& port, double step) {
    port.ClearGraph();
    DrawGrid(port);
    DrawAxes(port);
    DrawValues(port, step);
}

}  // namespace hirei
