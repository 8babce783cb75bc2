#include "scene/board.h"

#include "core/stage_scale.h"
#include "core/track.h"

namespace hirei {
namespace {

// Clears rows first_row..last_row one row at a time; the 3-pixel pen reaches
// one row beyond each end.
void ClearRows(Port& port, int first_row, int last_row, float left, float width) {
    // Both end rows are cleared; a last_row smaller than first_row clears nothing.
    for (int y = first_row; y <= last_row; ++y) {
        port.Segment(left, static_cast<float>(y), width, 0, Colour::White);
    }
}

}  // namespace

void DrawNumberLine(Port& port) { port.Segment(0, kNumberLineRow, kStageWidth, 0, Colour::Black); }

void DrawTableFrame(Port& port) {
    port.Segment(kTableLeft, kTableRuleRow, kTableWidth, 0, Colour::Black);
    port.Segment(kTableHeadRight, kTableMinutesTop, 0, kTableBottom - kTableMinutesTop, Colour::Black);
    port.Print(kMinutesNameX, kTableMinutesTop, "χ");
    port.Print(kDistanceNameX, kDistanceNameTop, "ｙ");
}

void EraseNumberLine(Port& port) { ClearRows(port, kBoardTop, kNumberLineBottom, 0, kStageWidth); }
// Across the whole stage: a checked card of the last column, its marks
// beside it, reaches past the table's rule.
void EraseTable(Port& port) { ClearRows(port, kTableMinutesTop, kTableBottom, 0, kStageWidth); }
void EraseBoard(Port& port) { ClearRows(port, kBoardTop, kBoardBottom, 0, kStageWidth); }

}  // namespace hirei
