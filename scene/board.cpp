#include "scene/board.h"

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

void DrawNumberLine(Port& s) { s.Segment(0, 220, 1000, 0, Colour::Black); }

void DrawTableFrame(Port& s) {
    s.Segment(5, 350, 990, 0, Colour::Black);
    s.Segment(50, 310, 0, 80, Colour::Black);
    s.Print(15, 310, "χ");
    s.Print(22, 355, "ｙ");
}

void EraseNumberLine(Port& s) { ClearRows(s, 210, 260, 0, 1000); }
void EraseTable(Port& s) { ClearRows(s, 310, 390, 5, 990); }
void EraseBoard(Port& s) { ClearRows(s, 210, 400, 0, 1000); }

}  // namespace hirei
