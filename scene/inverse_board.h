#pragma once

#include "core/port.h"
#include "scene/board_boxes.h"
#include "scene/cards.h"
#include "scene/inverse_runs.h"

namespace hirei {

// The board of the 反比例 lesson, for a distance d from Ａ to Ｂ.

// The number line in km: a tick at every whole km, long ones at Ａ, at Ｂ and
// at every third of the way between them, their km under them when the
// values box is ticked.
void DrawKmLine(Port& port, double d, bool values);
// The table of x = -6 to 6 over y: the times of the runs in it, "×" under
// x = 0, which no train reaches Ｂ at; under it the latest run at a speed
// without a column, "x = 0.5 のとき y = 24". The times go through
// WriteValue: under cards while hiding.
void DrawInverseTable(Port& port, const InverseRuns& runs, Cards& cards, bool hiding, double d);
// A run at x has reached Ｂ: its time joins the table while it is ticked.
void MarkInverseRun(Port& port, const InverseRuns& runs, Cards& cards, const BoardBoxes& boxes, double d, double x);
// The row of the latest run without a column again, while the table is
// ticked: empty once the runs hold none.
void DrawOffColumn(Port& port, const InverseRuns& runs, Cards& cards, const BoardBoxes& boxes, double d);
// The whole board as its boxes ask.
void DrawInverseBoard(Port& port, const InverseRuns& runs, Cards& cards, const BoardBoxes& boxes, double d);

}  // namespace hirei
