#include "scene/board.h"

#include "core/stage_scale.h"
#include "core/track.h"

namespace hirei {
namespace {

// Clears rows first_row..last_row one row at a time; the 3-pixel pen reaches
// one row beyond each end.
void ClearRows(Port& s, int first_row, int last_row, float left, float width) {
    for (int y = first_row; y <= last_row; ++y) {
        s.Segment(left, static_cast<float>(y), width, 0, Colour::White);
    }
}

}  // namespace

void DrawNumberLine(Port& s) { s.Segment(0, kNumberLineRow, kStageWidth, 0, Colour::Black); }

void DrawTableFrame(Port& s) {
    s.Segment(kTableLeft, kTableRuleRow, kTableWidth, 0, Colour::Black);
    s.Segment(kTableHeadRight, kTableMinutesTop, 0, kTableBottom - kTableMinutesTop, Colour::Black);
    s.Print(kMinutesNameX, kTableMinutesTop, "χ");
    s.Print(kDistanceNameX, kDistanceNameTop, "ｙ");
}

void EraseNumberLine(Port& s) { ClearRows(s, kBoardTop, kNumberLineBottom, 0, kStageWidth); }
void EraseTable(Port& s) { ClearRows(s, kTableMinutesTop, kTableBottom, kTableLeft, kTableWidth); }
void EraseBoard(Port& s) { ClearRows(s, kBoardTop, kBoardBottom, 0, kStageWidth); }

}  // namespace hirei
