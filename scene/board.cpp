#include "scene/board.h"

namespace hirei {
namespace {

// Clears rows first_row..last_row one row at a time; the 3-pixel pen reaches
// one row beyond each end.
void ClearRows(RuntimeSurface& s, int first_row, int last_row, float left, float width) {
    for (int y = first_row; y <= last_row; ++y) {
        s.Segment(left, static_cast<float>(y), width, 0, Colour::White);
    }
}

}  // namespace

void DrawNumberLine(RuntimeSurface& s) { s.Segment(0, 220, 1000, 0, Colour::Black); }

void DrawTableFrame(RuntimeSurface& s) {
    s.Segment(5, 350, 990, 0, Colour::Black);
    s.Segment(50, 310, 0, 80, Colour::Black);
    s.Print(15, 310, "χ");
    s.Print(22, 355, "ｙ");
}

void EraseNumberLine(RuntimeSurface& s) { ClearRows(s, 210, 260, 0, 1000); }
void EraseTable(RuntimeSurface& s) { ClearRows(s, 310, 390, 5, 990); }
void EraseBoard(RuntimeSurface& s) { ClearRows(s, 210, 400, 0, 1000); }

void Check1Click(RuntimeSurface& s, std::int16_t /*index: both boxes are re-applied*/) {
    if (s.Ticked(Control::Check1_0)) {
        DrawNumberLine(s);
    } else {
        EraseNumberLine(s);
    }
    if (s.Ticked(Control::Check1_1)) {
        DrawTableFrame(s);
    } else {
        EraseTable(s);
    }
    if (!s.Ticked(Control::Check1_0) && !s.Ticked(Control::Check1_1)) {
        s.SetEnabled(Control::Command3, false);
        s.SetEnabled(Control::Command4, false);
        s.SetEnabled(Control::Command5, false);
    }
}

}  // namespace hirei
