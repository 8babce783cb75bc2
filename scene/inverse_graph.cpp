#include "scene/inverse_graph.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "scene/graph_marks.h"
#include "scene/graph_plane.h"
#include "scene/graph_scale.h"
#include "scene/graph_texts.h"

namespace hirei {
namespace {

constexpr float kCurveWidth = 2;
// Pieces of each branch, spaced evenly in the logarithm of x, so that they
// are as short where the curve climbs as where it flattens.
constexpr int kCurvePieces = 160;

bool OnPlane(double x) { return std::fabs(x) <= kGraphSteps; }

// One branch of the curve, from the plane's top or bottom edge to its last
// grid line on the side of sign.
void DrawBranch(Port& port, double d, double step, double sign) {
    const double nearest = std::fabs(d) / (kGraphSteps * step);
    const double ratio = std::log(kGraphSteps / nearest);
    float from_x = GraphPaneX(sign * nearest);
    float from_y = GraphPaneY(d / (sign * nearest), step);
    for (int i = 1; i <= kCurvePieces; ++i) {
        const double x = sign * nearest * std::exp(ratio * i / kCurvePieces);
        const float to_x = GraphPaneX(x);
        const float to_y = GraphPaneY(d / x, step);
        port.GraphDraw(LineShape(from_x, from_y, to_x - from_x, to_y - from_y, kCurveWidth, Colour::Red));
        from_x = to_x;
        from_y = to_y;
    }
}

bool Shown(const InverseRuns& runs, double x) { return !runs.hidden_times.contains(x); }

// The formula would tell every time still to be found: it waits for the
// hide box to be unticked.
std::string Formula(const InverseRuns& runs, const BoardBoxes& boxes, double d) {
    const auto shown =
        std::count_if(runs.speeds.begin(), runs.speeds.end(), [&runs](double x) { return Shown(runs, x); });
    return shown >= 2 && !boxes.hide ? InverseFormula(d) : "";
}

// The y step: six steps reach |d|, the time at x = 1, and every shown dot.
double Step(const InverseRuns& runs, double d) {
    double reach = std::fabs(d);
    for (double x : runs.speeds) {
        if (OnPlane(x) && Shown(runs, x)) reach = std::max(reach, std::fabs(d / x));
    }
    return GraphStep(reach);
}

}  // namespace

void DrawInverseGraph(Port& port, InverseRuns& runs, const Cards& cards, const BoardBoxes& boxes, double d) {
    for (double x : runs.speeds) {
        if (Covered(cards, x)) runs.hidden_times.insert(x);
    }
    if (!boxes.graph) return;
    const double step = Step(runs, d);
    DrawPlane(port, step, kInverseAxes, DiagonalOf(d));
    if (boxes.curve) {
        DrawBranch(port, d, step, 1);
        DrawBranch(port, d, step, -1);
    }
    for (double x : runs.speeds) {
        if (OnPlane(x) && Shown(runs, x))
            port.GraphDraw(DotShape(GraphPaneX(x), GraphPaneY(d / x, step), kGraphDotSize, Colour::Red));
    }
    const std::string formula = Formula(runs, boxes, d);
    if (!formula.empty()) DrawGraphFormula(port, formula);
    port.SetGraphDescription(formula);
}

void ShowInverseGraphPane(Port& port, InverseRuns& runs, const Cards& cards, const BoardBoxes& boxes, double d) {
    port.ShowGraph(boxes.graph);
    DrawInverseGraph(port, runs, cards, boxes, d);
}

}  // namespace hirei
