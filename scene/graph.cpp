#include "scene/graph.h"

#include <cmath>

#include "core/track.h"
#include "scene/beam.h"
#include "scene/graph_plane.h"
#include "scene/graph_scale.h"
#include "scene/graph_texts.h"

namespace hirei {
namespace {

constexpr float kFormulaLeft = 12;
constexpr float kFormulaMiddle = 40;

bool Shown(const Port& s) { return s.Ticked(Control::GraphBox); }

bool OnPlaneKm(double km, double step) { return std::fabs(km) <= kGraphSteps * step; }

void DrawPoint(Port& s, const GraphPoint& p, double step, float size) {
    s.GraphDot(GraphPaneX(p.x), GraphPaneY(p.y, step), size, Colour::Red);
}

void DrawFormula(Port& s, const Graph& g) {
    s.GraphText(kFormulaLeft, kFormulaMiddle, kGraphFormulaSize, Align::Left, g.formula);
}

void DrawWhole(Port& s, const Graph& g) {
    DrawPlane(s, g.step);
    for (const GraphPoint& p : g.points) DrawPoint(s, p, g.step, kGraphPointSize);
    for (const GraphPoint& p : g.dots) DrawPoint(s, p, g.step, kGraphDotSize);
    if (!g.formula.empty()) DrawFormula(s, g);
    s.SetGraphDescription(g.formula);
}

}  // namespace

void RestartGraph(Port& s, Graph& g) {
    g = Graph{};
    g.step = GraphStepForSpeed(Speed(s));
    if (Shown(s)) DrawWhole(s, g);
}

void PlotFront(Port& s, Graph& g, Direction d, int train_x, bool whole_minute_dot) {
    const double x = MinutesPastA(train_x, d);
    if (std::fabs(x) > kGraphSteps) return;
    const double speed = Speed(s);
    const double k = d == Direction::East ? speed : -speed;
    const GraphPoint p{x, k * x};
    // A speed near the largest double can put a point beyond every plane.
    if (!(std::fabs(p.y) <= kGraphSteps * kLargestGraphStep)) return;
    const bool new_point = g.points.insert(p).second;
    const bool new_dot = whole_minute_dot && g.dots.insert(p).second;
    const std::string formula_before = g.formula;
    if (new_dot && g.dots.size() >= 2) g.formula = GraphFormula(k);
    const bool rescaled = !OnPlaneKm(p.y, g.step);
    if (rescaled) g.step = GraphStep(std::fabs(p.y));
    if (!Shown(s)) return;
    // A new scale moves every point, and a changed formula must not print
    // over the old one: both draw the pane afresh.
    if (rescaled || (!formula_before.empty() && g.formula != formula_before)) {
        DrawWhole(s, g);
        return;
    }
    if (new_point) DrawPoint(s, p, g.step, kGraphPointSize);
    if (new_dot) DrawPoint(s, p, g.step, kGraphDotSize);
    if (g.formula != formula_before) {
        DrawFormula(s, g);
        s.SetGraphDescription(g.formula);
    }
}

void ShowGraphPane(Port& s, const Graph& g) {
    const bool shown = Shown(s);
    s.ShowGraph(shown);
    if (shown) DrawWhole(s, g);
}

}  // namespace hirei
