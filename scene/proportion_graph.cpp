#include "scene/proportion_graph.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/graph_shape.h"
#include "core/track.h"
#include "scene/graph_plane.h"
#include "scene/graph_scale.h"
#include "scene/graph_texts.h"

namespace hirei {
namespace {

bool OnPlaneKm(double km, double step) { return std::fabs(km) <= kGraphSteps * step; }

void DrawPoint(Port& port, const GraphPoint& p, double step, float size) {
    port.GraphDraw(DotShape(GraphPaneX(p.x), GraphPaneY(p.y, step), size, Colour::Red));
}

// The formula would tell the hidden values: it waits for two shown dots.
std::string ShownFormula(const Graph& graph) {
    return graph.dots.size() - graph.hidden_dots.size() >= 2 ? graph.formula : std::string();
}

void DrawWhole(Port& port, const Graph& graph) {
    DrawPlane(port, graph.step);
    for (const GraphPoint& p : graph.points) DrawPoint(port, p, graph.step, kGraphPointSize);
    for (const GraphPoint& p : graph.dots) {
        if (!graph.hidden_dots.contains(p)) DrawPoint(port, p, graph.step, kGraphDotSize);
    }
    const std::string formula = ShownFormula(graph);
    if (!formula.empty()) DrawGraphFormula(port, formula);
    port.SetGraphDescription(formula);
}

// Draws what a change of the graph added, or the whole pane when the old
// formula must go.
void DrawChange(Port& port, const Graph& graph, const std::string& formula_before) {
    const std::string formula = ShownFormula(graph);
    if (formula == formula_before) return;
    if (!formula_before.empty()) {
        DrawWhole(port, graph);
        return;
    }
    DrawGraphFormula(port, formula);
    port.SetGraphDescription(formula);
}

}  // namespace

void RestartGraph(Port& port, Graph& graph, double speed, bool shown) {
    graph = Graph{};
    graph.step = GraphStepForSpeed(speed);
    if (shown) DrawWhole(port, graph);
}

void PlotFront(Port& port, Graph& graph, bool shown, Direction d, double speed, int train_x, MinuteDot dot) {
    const double x = MinutesPastA(train_x, d);
    if (std::fabs(x) > kGraphSteps) return;
    const double k = d == Direction::East ? speed : -speed;
    const GraphPoint p{x, k * x};
    // A speed near the largest double can put a point beyond every plane.
    if (!(std::fabs(p.y) <= kGraphSteps * kLargestGraphStep)) return;
    const std::string formula_before = ShownFormula(graph);
    const bool new_point = graph.points.insert(p).second;
    const bool new_dot = dot != MinuteDot::None && graph.dots.insert(p).second;
    if (new_dot && dot == MinuteDot::Hidden) graph.hidden_dots.insert(p);
    if (new_dot && graph.dots.size() >= 2) graph.formula = GraphFormula(k);
    const bool rescaled = !OnPlaneKm(p.y, graph.step);
    if (rescaled) graph.step = GraphStep(std::fabs(p.y));
    if (!shown) return;
    // A new scale moves every point, and a changed formula must not print
    // over the old one: both draw the pane afresh.
    if (rescaled || (!formula_before.empty() && ShownFormula(graph) != formula_before)) {
        DrawWhole(port, graph);
        return;
    }
    if (new_point) DrawPoint(port, p, graph.step, kGraphPointSize);
    if (new_dot && dot == MinuteDot::Shown) DrawPoint(port, p, graph.step, kGraphDotSize);
    DrawChange(port, graph, formula_before);
}

void ShowDotsAt(Port& port, Graph& graph, bool shown, double x) {
    const std::string formula_before = ShownFormula(graph);
    const auto first = graph.hidden_dots.lower_bound({x, -std::numeric_limits<double>::infinity()});
    auto end = first;
    while (end != graph.hidden_dots.end() && end->x == x) ++end;
    if (first == end) return;
    const std::vector<GraphPoint> uncovered(first, end);
    graph.hidden_dots.erase(first, end);
    if (!shown) return;
    for (const GraphPoint& p : uncovered) DrawPoint(port, p, graph.step, kGraphDotSize);
    DrawChange(port, graph, formula_before);
}

void ShowGraphPane(Port& port, const Graph& graph, bool shown) {
    port.ShowGraph(shown);
    if (shown) DrawWhole(port, graph);
}

}  // namespace hirei
