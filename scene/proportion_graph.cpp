#include "scene/proportion_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "core/graph_shape.h"
#include "core/track.h"
#include "scene/graph_plane.h"
#include "scene/graph_scale.h"
#include "scene/graph_texts.h"

namespace hirei {
namespace {

// The scale follows only what shows: a shown value beyond the plane's km
// widens its step. Returns whether it did.
template <typename Points>
bool WidenFor(Graph& graph, const Points& shown) {
    double reach = 0;
    for (const GraphPoint& p : shown) reach = std::max(reach, std::fabs(p.y));
    if (reach <= kGraphSteps * graph.step) return false;
    graph.step = GraphStep(reach);
    return true;
}

void DrawPoint(Port& port, const GraphPoint& p, double step, float size) {
    port.GraphDraw(DotShape(GraphPaneX(p.x), GraphPaneY(p.y, step), size, Colour::Red));
}

// The points of a set at minute x, a range in the order of y.
std::pair<std::set<GraphPoint>::const_iterator, std::set<GraphPoint>::const_iterator> AtMinute(
    const std::set<GraphPoint>& points, double x) {
    const auto first = points.lower_bound({x, -std::numeric_limits<double>::infinity()});
    auto end = first;
    while (end != points.end() && end->x == x) ++end;
    return {first, end};
}

// Whether whole minute m shows its value: it has a dot, and none hidden.
bool MinuteShown(const Graph& graph, double m) {
    const auto [first, end] = AtMinute(graph.dots, m);
    const auto [hidden_first, hidden_end] = AtMinute(graph.hidden_dots, m);
    return first != end && hidden_first == hidden_end;
}

bool TraceShown(const Graph& graph, double x) {
    return MinuteShown(graph, std::floor(x)) && MinuteShown(graph, std::ceil(x));
}

// Moves the held points beside whole minute m that may now show into out.
void ReleaseBeside(Graph& graph, double m, std::vector<GraphPoint>& out) {
    auto p = graph.held_points.lower_bound({m - 1, -std::numeric_limits<double>::infinity()});
    while (p != graph.held_points.end() && p->x <= m + 1) {
        if (TraceShown(graph, p->x)) {
            out.push_back(*p);
            p = graph.held_points.erase(p);
        } else {
            ++p;
        }
    }
}

std::string ShownFormula(const Graph& graph, const BoardBoxes& boxes) {
    const bool two_shown = graph.dots.size() - graph.hidden_dots.size() >= 2;
    return two_shown && !boxes.hide ? graph.formula : std::string();
}

void DrawWhole(Port& port, const Graph& graph, const BoardBoxes& boxes) {
    DrawPlane(port, graph.step, kProportionAxes, DiagonalOf(graph.k));
    for (const GraphPoint& p : graph.points) {
        if (!graph.held_points.contains(p)) DrawPoint(port, p, graph.step, kGraphPointSize);
    }
    for (const GraphPoint& p : graph.dots) {
        if (!graph.hidden_dots.contains(p)) DrawPoint(port, p, graph.step, kGraphDotSize);
    }
    const std::string formula = ShownFormula(graph, boxes);
    if (!formula.empty()) DrawGraphFormula(port, formula);
    port.SetGraphDescription(formula);
}

// Draws what a change showed: its new points, then its new dots. A new
// scale moves every point, and a changed formula must not print over the
// old one: both draw the pane afresh.
void DrawShown(Port& port, Graph& graph, const BoardBoxes& boxes, const std::string& formula_before,
               std::span<const GraphPoint> points, std::span<const GraphPoint> dots) {
    const bool widened_for_points = WidenFor(graph, points);
    const bool rescaled = WidenFor(graph, dots) || widened_for_points;
    if (!boxes.graph) return;
    const std::string formula = ShownFormula(graph, boxes);
    if (rescaled || (!formula_before.empty() && formula != formula_before)) {
        DrawWhole(port, graph, boxes);
        return;
    }
    for (const GraphPoint& p : points) DrawPoint(port, p, graph.step, kGraphPointSize);
    for (const GraphPoint& p : dots) DrawPoint(port, p, graph.step, kGraphDotSize);
    if (formula == formula_before) return;
    DrawGraphFormula(port, formula);
    port.SetGraphDescription(formula);
}

}  // namespace

bool CoveringValues(const BoardBoxes& boxes) { return boxes.hide && (boxes.number_line || boxes.table); }

void RestartGraph(Port& port, Graph& graph, double k, const BoardBoxes& boxes) {
    graph = Graph{};
    graph.step = GraphStepForSpeed(k);
    graph.k = k;
    if (boxes.graph) DrawWhole(port, graph, boxes);
}

void PlotFront(Port& port, Graph& graph, const BoardBoxes& boxes, const FrontPlace& place) {
    const double x = MinutesPastA(place.train_x, place.direction);
    if (std::fabs(x) > kGraphSteps) return;
    const double k = SignedSlope(place.speed, place.direction);
    // A speed of the other sign typed in a run moves the plane's labels to
    // the quadrants its line leaves free.
    if (DiagonalOf(k) != DiagonalOf(graph.k)) {
        graph.k = k;
        if (boxes.graph) DrawWhole(port, graph, boxes);
    }
    const GraphPoint p{x, k * x};
    // A speed near the largest double can put a point beyond every plane.
    if (!(std::fabs(p.y) <= kGraphSteps * kLargestGraphStep)) return;
    const std::string formula_before = ShownFormula(graph, boxes);
    std::vector<GraphPoint> points;
    std::vector<GraphPoint> dots;
    const bool new_point = graph.points.insert(p).second;
    if (place.covering) {
        if (new_point) graph.held_points.insert(p);
    } else if (new_point || graph.held_points.erase(p) > 0) {
        points.push_back(p);
    }
    if (place.dot != MinuteDot::None) {
        const bool shown_before = MinuteShown(graph, x);
        if (graph.dots.insert(p).second) {
            if (place.dot == MinuteDot::Hidden) {
                graph.hidden_dots.insert(p);
            } else {
                dots.push_back(p);
            }
            if (graph.dots.size() >= 2) graph.formula = GraphFormula(k);
        }
        if (!shown_before && MinuteShown(graph, x)) ReleaseBeside(graph, x, points);
    }
    DrawShown(port, graph, boxes, formula_before, points, dots);
}

void ShowDotsAt(Port& port, Graph& graph, const BoardBoxes& boxes, double x) {
    const std::string formula_before = ShownFormula(graph, boxes);
    const auto [first, end] = AtMinute(graph.hidden_dots, x);
    if (first == end) return;
    const std::vector<GraphPoint> dots(first, end);
    graph.hidden_dots.erase(first, end);
    std::vector<GraphPoint> points;
    if (MinuteShown(graph, x)) ReleaseBeside(graph, x, points);
    DrawShown(port, graph, boxes, formula_before, points, dots);
}

void ShowHidden(Port& port, Graph& graph, const BoardBoxes& boxes) {
    if (!boxes.hide) {
        WidenFor(graph, graph.held_points);
        WidenFor(graph, graph.hidden_dots);
        graph.held_points.clear();
        graph.hidden_dots.clear();
    }
    // The formula comes or goes with the hide box.
    if (boxes.graph) DrawWhole(port, graph, boxes);
}

void ShowGraphPane(Port& port, const Graph& graph, const BoardBoxes& boxes) {
    port.ShowGraph(boxes.graph);
    if (boxes.graph) DrawWhole(port, graph, boxes);
}

}  // namespace hirei
