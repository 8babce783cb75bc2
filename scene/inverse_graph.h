#pragma once

#include "core/port.h"
#include "scene/board_boxes.h"
#include "scene/cards.h"
#include "scene/inverse_runs.h"

namespace hirei {

// The graph of the 反比例 lesson for a distance d: a dot at (x, y) for each
// run that reached Ｂ, the formula once two stand while the hide box is
// unticked, and, while the curve's box is ticked, the curve y = d / x on
// both sides of the y axis (the lesson keeps that box unticked while
// hiding). A dot whose time cards have covered is left out until the time
// is shown, and so is the scale it would need.

// Draws the whole pane while the graph box is ticked. First it counts the
// times the cards cover now among the hidden ones.
void DrawInverseGraph(Port& port, InverseRuns& runs, const Cards& cards, const BoardBoxes& boxes, double d);
// Shows or hides the pane as the graph box says; shown, it is drawn whole.
void ShowInverseGraphPane(Port& port, InverseRuns& runs, const Cards& cards, const BoardBoxes& boxes, double d);

}  // namespace hirei
