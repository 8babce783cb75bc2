#include "scene/proportion_graph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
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

// What the pane tells assistive technology: the kept runs' formulas, then
// the current one's where it shows.
std::string Description(const Graph& graph, const std::string& formula) {
    std::string kept = KeptFormulas(graph.kept, graph.k);
    if (kept.empty() || formula.empty()) return kept + formula;
    return kept + "、" + formula;
}

void DrawWhole(Port& port, const Graph& graph, const BoardBoxes& boxes) {
    const GraphDiagonal diagonal = DiagonalOf(graph.k);
    DrawPlane(port, graph.step, kProportionAxes, diagonal);
    if (!graph.kept.runs.empty()) {
        // The kept formulas keep clear of the current run's, shown or not,
        // so that they stay where they are when it comes.
        std::vector<GraphShape> texts = PlaneTexts(graph.step, kProportionAxes, diagonal);
        texts.push_back(GraphFormulaShape(GraphFormula(graph.k)));
        DrawKeptRuns(port, graph.kept, {graph.step, graph.k, texts});
    }
    for (const GraphPoint& p : graph.points) {
        if (!graph.held_points.contains(p)) DrawPoint(port, p, graph.step, kGraphPointSize);
    }
    for (const GraphPoint& p : graph.dots) {
        if (!graph.hidden_dots.contains(p)) DrawPoint(port, p, graph.step, kGraphDotSize);
    }
    const std::string formula = ShownFormula(graph, boxes);
    if (!formula.empty()) DrawGraphFormula(port, formula);
    port.SetGraphDescription(Description(graph, formula));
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
    port.SetGraphDescription(Description(graph, formula));
}

// The run a graph holds, as it is kept: its line over every minute it
// plotted, shown or hidden, and all its dots; nothing for a run that did
// not leave its first place.
std::optional<KeptRun> RunOf(const Graph& graph) {
    if (graph.points.empty()) return std::nullopt;
    KeptRun run{.k = graph.k, .from_x = graph.points.begin()->x, .to_x = graph.points.rbegin()->x};
    for (const GraphPoint& dot : graph.dots) {
        run.from_x = std::min(run.from_x, dot.x);
        run.to_x = std::max(run.to_x, dot.x);
        run.dot_xs.push_back(dot.x);
    }
    if (run.from_x == run.to_x) return std::nullopt;
    return run;
}

// The step of the current run's speed, or a larger one that holds every
// kept run.
double StepFor(const Graph& graph) {
    const double own = GraphStepForSpeed(graph.k);
    if (graph.kept.runs.empty()) return own;
    return std::max(own, GraphStep(KeptReach(graph.kept)));
}

// The points and dots that show.
std::vector<GraphPoint> ShownOf(const std::set<GraphPoint>& all, const std::set<GraphPoint>& held) {
    std::vector<GraphPoint> shown;
    for (const GraphPoint& p : all) {
        if (!held.contains(p)) shown.push_back(p);
    }
    return shown;
}

}  // namespace

bool CoveringValues(const BoardBoxes& boxes) { return boxes.hide && (boxes.number_line || boxes.table); }

void RestartGraph(Port& port, Graph& graph, double k, const BoardBoxes& boxes) {
    KeptRuns kept = std::move(graph.kept);
    if (boxes.compare) {
        if (std::optional<KeptRun> run = RunOf(graph)) Keep(kept, std::move(*run));
    }
    graph = Graph{};
    graph.kept = std::move(kept);
    graph.k = k;
    graph.step = StepFor(graph);
    if (boxes.graph) DrawWhole(port, graph, boxes);
}

void DropKeptRuns(Port& port, Graph& graph, const BoardBoxes& boxes) {
    if (graph.kept.runs.empty()) return;
    graph.kept = {};
    graph.step = StepFor(graph);
    WidenFor(graph, ShownOf(graph.points, graph.held_points));
    WidenFor(graph, ShownOf(graph.dots, graph.hidden_dots));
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
    // The slope of the latest place: a speed typed in a run changes it.
    graph.k = k;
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
