/*
 * Collects a run's points, whole-minute dots and formula in a Graph and paints them on the pane.
 * The Graph is kept up to date even while the graph box is unticked, so showing the pane later can
 * draw the whole run from it. A restart empties it and takes the scale from the speed; plotting a
 * front then adds to the drawing, or repaints it when the scale or a printed formula changes.
 */
#include "scene/graph.h"

#include <cmath>

#include "core/graph_shape.h"
#include "core/track.h"
#include "scene/beam.h"
#include "scene/graph_plane.h"
#include "scene/graph_scale.h"
#include "scene/graph_texts.h"

namespace hirei {
namespace {

constexpr float kFormulaLeft = 12;
constexpr float kFormulaMiddle = 40;

bool Shown(const Port& port) { return port.Ticked(Control::GraphBox); }

bool OnPlaneKm(double km, double step) { return std::fabs(km) <= kGraphSteps * step; }

void DrawPoint(Port& port, const GraphPoint& p, double step, float size) {
    port.GraphDraw(DotShape(GraphPaneX(p.x), GraphPaneY(p.y, step), size, Colour::Red));
}

void DrawFormula(Port& port, const Graph& graph) {
    port.GraphDraw(TextShape(kFormulaLeft, kFormulaMiddle, kGraphFormulaSize, Align::Left, graph.formula));
}

void DrawWhole(Port& port, const Graph& graph) {
    DrawPlane(port, graph.step);
    for (const GraphPoint& p : graph.points) DrawPoint(port, p, graph.step, kGraphPointSize);
    for (const GraphPoint& p : graph.dots) DrawPoint(port, p, graph.step, kGraphDotSize);
    if (!graph.formula.empty()) DrawFormula(port, graph);
    port.SetGraphDescription(graph.formula);
}

}  // namespace

void RestartGraph(Port& port, Graph& graph) {
    graph = Graph{};
    graph.step = GraphStepForSpeed(Speed(port));
    if (Shown(port)) DrawWhole(port, graph);
}

void PlotFront(Port& port, Graph& graph, Direction d, int train_x, bool whole_minute_dot) {
    const double x = MinutesPastA(train_x, d);
    if (std::fabs(x) > kGraphSteps) return;
    const double speed = Speed(port);
    // Westward the slope is negated: at speed 2 and x = 3 the point is (3, -6).
    const double k = d == Direction::East ? speed : -speed;
    // An infinite speed at x = 0 makes y NaN, which the negated comparison below also turns away
    // before anything is stored.
    const GraphPoint p{x, k * x};
    // A speed near the largest double can put a point beyond every plane.
    if (!(std::fabs(p.y) <= kGraphSteps * kLargestGraphStep)) return;
    const bool new_point = graph.points.insert(p).second;
    const bool new_dot = whole_minute_dot && graph.dots.insert(p).second;
    // Kept to tell a first formula, which can be added to the pane as it stands, from a changed
    // one.
    const std::string formula_before = graph.formula;
    // A single dot gives no formula yet; it appears with the second distinct dot.
    if (new_dot && graph.dots.size() >= 2) graph.formula = GraphFormula(k);
    const bool rescaled = !OnPlaneKm(p.y, graph.step);
    if (rescaled) graph.step = GraphStep(std::fabs(p.y));
    if (!Shown(port)) return;
    // A new scale moves every point, and a changed formula must not print
    // over the old one: both draw the pane afresh.
    if (rescaled || (!formula_before.empty() && graph.formula != formula_before)) {
        DrawWhole(port, graph);
        return;
    }
    if (new_point) DrawPoint(port, p, graph.step, kGraphPointSize);
    if (new_dot) DrawPoint(port, p, graph.step, kGraphDotSize);
    if (graph.formula != formula_before) {
        DrawFormula(port, graph);
        port.SetGraphDescription(graph.formula);
    }
}

void ShowGraphPane(Port& port, const Graph& graph) {
    const bool shown = Shown(port);
    port.ShowGraph(shown);
    if (shown) DrawWhole(port, graph);
}

}  // namespace hirei
