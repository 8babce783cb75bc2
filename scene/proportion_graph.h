#pragma once

#include <compare>
#include <set>
#include <string>

#include "core/port.h"
#include "scene/graph_marks.h"

namespace hirei {

// A point of the plane: minutes across, km up.
struct GraphPoint {
    double x;
    double y;
    auto operator<=>(const GraphPoint&) const = default;
};

// The graph of a run and its steps: the plane's y step and what has been
// plotted on it, each place once. It lives with the lesson, so the pane can
// be drawn again whenever it is shown.
struct Graph {
    double step = 1;
    // One point a frame, and the large dots of whole minutes.
    std::set<GraphPoint> points;
    std::set<GraphPoint> dots;
    // The dots whose values cards cover: plotted, not drawn.
    std::set<GraphPoint> hidden_dots;
    // y = k x with the k of the latest dot, once two dots stand; empty
    // before. It is drawn once two of the dots are shown.
    std::string formula;
};

// What a plotted place gets beside its point: nothing, a whole minute's
// dot, or a dot kept hidden until ShowDotsAt.
enum class MinuteDot { None, Shown, Hidden };

// The size, in the pane's pixels, of a frame's point.
inline constexpr float kGraphPointSize = 3;

// Each function draws on the pane only while it is shown.

// Empties the graph and scales its plane to the speed; a shown pane is
// drawn afresh.
void RestartGraph(Port& port, Graph& graph, double speed, bool shown);
// Plots the front's place: x its distance past Ａ in minutes, y = a x
// eastbound and -a x westbound at speed a. A whole minute's place that gets
// a mark gets a dot as well. A place beyond the plane's minutes is left out;
// one beyond its km re-scales the plane and a shown pane is drawn afresh.
void PlotFront(Port& port, Graph& graph, bool shown, Direction d, double speed, int train_x, MinuteDot dot);
// Shows the hidden dots of minute x.
void ShowDotsAt(Port& port, Graph& graph, bool shown, double x);
// Shows or hides the pane; shown, it is drawn whole.
void ShowGraphPane(Port& port, const Graph& graph, bool shown);

}  // namespace hirei
