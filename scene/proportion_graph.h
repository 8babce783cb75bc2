#pragma once

#include <compare>
#include <set>
#include <string>

#include "core/port.h"
#include "scene/board_boxes.h"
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
    // The speed's step, or a larger one for a shown point beyond it.
    double step = 1;
    // The run's slope: y = k x, k negative westbound. Its sign says which
    // quadrants the line runs through, and so where the plane's labels go.
    double k = 0;
    // One point a frame, and the large dots of whole minutes.
    std::set<GraphPoint> points;
    std::set<GraphPoint> dots;
    // The dots whose values cards cover: plotted, not drawn.
    std::set<GraphPoint> hidden_dots;
    // The points plotted while the board's values went under cards, not yet
    // drawn: a piece of the trace shows once the whole minutes on both sides
    // of it have shown their dots, so that it never runs through a covered
    // value, nor on toward the next one before its card is written.
    std::set<GraphPoint> held_points;
    // y = k x with the k of the latest dot, once two dots stand; empty
    // before. It is drawn once two of the dots are shown, while the hide box
    // is unticked: it would tell every value yet to be found.
    std::string formula;
};

// What a plotted place gets beside its point: nothing, a whole minute's
// dot, or a dot kept hidden until ShowDotsAt.
enum class MinuteDot { None, Shown, Hidden };

// One place of the front: train_x for a train of direction d at the speed;
// its dot; and whether the board's values go under cards now.
struct FrontPlace {
    Direction direction;
    double speed;
    int train_x;
    MinuteDot dot;
    bool covering;
};

// Whether the board's values go under cards now: while hiding, with the
// number line or the table ticked.
bool CoveringValues(const BoardBoxes& boxes);

// The size, in the pane's pixels, of a frame's point.
inline constexpr float kGraphPointSize = 3;

// Each function draws on the pane only while the graph box is ticked.

// Empties the graph and scales its plane to the speed; a shown pane is
// drawn afresh.
void RestartGraph(Port& port, Graph& graph, double k, const BoardBoxes& boxes);
// The slope of a run at speed a: a eastbound, -a westbound.
inline double SignedSlope(double speed, Direction d) { return d == Direction::East ? speed : -speed; }
// Plots the front's place: x its distance past Ａ in minutes, y = a x
// eastbound and -a x westbound at speed a. A whole minute's place that gets
// a mark gets a dot as well. A place beyond the plane's minutes is left out;
// a shown one beyond its km re-scales the plane and a shown pane is drawn
// afresh.
void PlotFront(Port& port, Graph& graph, const BoardBoxes& boxes, const FrontPlace& place);
// Shows the hidden dots of minute x, and the trace they held back.
void ShowDotsAt(Port& port, Graph& graph, const BoardBoxes& boxes, double x);
// The hide box was clicked: unticked, everything plotted shows; ticked, the
// formula goes.
void ShowHidden(Port& port, Graph& graph, const BoardBoxes& boxes);
// Shows or hides the pane as the graph box says; shown, it is drawn whole.
void ShowGraphPane(Port& port, const Graph& graph, const BoardBoxes& boxes);

}  // namespace hirei
