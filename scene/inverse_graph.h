#pragma once

#include "core/port.h"
#include "scene/board_boxes.h"
#include "scene/cards.h"
#include "scene/inverse_runs.h"

namespace hirei {

// The graph of the 反比例 lesson for a distance d: a dot at (x, y) for each
// run that reached Ｂ, the formula once two stand, and, while the curve's
// box is ticked, the curve y = d / x on both sides of the y axis. A dot
// whose time cards cover is left out, and the formula waits for two shown.

// The y step: six steps reach |d|, the time at x = 1, and every dot.
double InverseGraphStep(const InverseRuns& runs, double d);
// Draws the whole pane while the graph box is ticked.
void DrawInverseGraph(Port& port, const InverseRuns& runs, const Cards& cards, const BoardBoxes& boxes, double d);
// Shows or hides the pane as the graph box says; shown, it is drawn whole.
void ShowInverseGraphPane(Port& port, const InverseRuns& runs, const Cards& cards, const BoardBoxes& boxes, double d);

}  // namespace hirei
