#include "scene/inverse_board.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "core/stage_scale.h"
#include "core/track.h"
#include "scene/board.h"
#include "scene/inverse_track.h"
#include "scene/quotient_text.h"

namespace hirei {
namespace {

constexpr int kShortTick = 10;
// Long ticks split Ａ to Ｂ in three, so their km stay whole and their
// labels clear of each other at every distance of the list.
constexpr int kLabelledParts = 3;
// The columns of x = -6 to 6 fill the table right of the row names.
constexpr int kColumnsLeft = 56;
constexpr int kColumnWidth = 72;
constexpr int kColumnInset = 10;
// The row under the number line that names a run without a column.
constexpr int kOffColumnTop = 268;
constexpr int kOffColumnLeft = 60;
constexpr int kOffColumnBottom = 302;

float ColumnX(int x) { return static_cast<float>(kColumnsLeft + (x + kLastColumnSpeed) * kColumnWidth + kColumnInset); }

// The time of a column's run; "×" under x = 0 is no answer and stays shown.
void PrintColumnTime(Port& port, Cards& cards, bool hiding, double d, int x) {
    const float left = ColumnX(x);
    if (x == 0) {
        port.Print(left, kTableDistanceTop, "×");
    } else {
        WriteValue(port, cards, hiding, CardRow::Time, x, left, kTableDistanceTop, QuotientText(d, x));
    }
}

// A number after "=": one blank before it, whatever its sign.
std::string AfterEquals(const std::string& text) { return text[0] == ' ' ? text : " " + text; }

// Only y is an answer: x is printed, y written after it as a value.
void PrintOffColumn(Port& port, const InverseRuns& runs, Cards& cards, bool hiding, double d) {
    for (int y = kOffColumnTop; y <= kOffColumnBottom; ++y) {
        port.Segment(0, static_cast<float>(y), kStageWidth, 0, Colour::White);
    }
    const std::optional<double> off = runs.off_column;
    // The erased time of an earlier speed keeps no card.
    std::erase_if(cards, [off](const Card& c) { return c.row == CardRow::OffColumnTime && c.graph_x != off; });
    if (!off) return;
    const std::string named = "x =" + AfterEquals(TextbookNumberText(*off)) + " のとき y =";
    port.Print(kOffColumnLeft, kOffColumnTop, named);
    WriteValue(port, cards, hiding, CardRow::OffColumnTime, *off, kOffColumnLeft + port.PrintWidth(named),
               kOffColumnTop, AfterEquals(QuotientText(d, *off)));
}

}  // namespace

void DrawKmLine(Port& port, double d, bool values) {
    DrawNumberLine(port);
    const double label_step = std::fabs(d) / kLabelledParts;
    const double reach = std::fabs(d) * kStageWidth / kPixelsToB;
    for (int km = -static_cast<int>(reach); km <= static_cast<int>(reach); ++km) {
        const double pixel = std::round(KmPixel(km, d));
        if (pixel < 0 || pixel >= kStageWidth) continue;
        const double parts = km / label_step;
        const bool labelled = parts == std::round(parts);
        const auto x = static_cast<float>(pixel);
        port.Segment(x, kTickTop, 0, labelled ? kTickLength : kShortTick, Colour::Black);
        if (!labelled || !values) continue;
        if (km == 0) {
            port.Print(x - kZeroMarkInset, kKmLabelTop, "0km");
        } else {
            port.Print(x - kMarkInset, kKmLabelTop, NumberText(static_cast<double>(km)) + "km");
        }
    }
}

void DrawInverseTable(Port& port, const InverseRuns& runs, Cards& cards, bool hiding, double d) {
    DrawTableFrame(port);
    for (int x = -kLastColumnSpeed; x <= kLastColumnSpeed; ++x) {
        port.Print(ColumnX(x), kTableMinutesTop, NumberText(static_cast<double>(x)));
        if (x == 0 || runs.speeds.count(x) > 0) PrintColumnTime(port, cards, hiding, d, x);
    }
    PrintOffColumn(port, runs, cards, hiding, d);
}

void MarkInverseRun(Port& port, const InverseRuns& runs, Cards& cards, const BoardBoxes& boxes, double d, double x) {
    if (!boxes.table) return;
    if (HasColumn(x)) {
        PrintColumnTime(port, cards, boxes.hide, d, static_cast<int>(x));
    } else {
        PrintOffColumn(port, runs, cards, boxes.hide, d);
    }
}

void DrawOffColumn(Port& port, const InverseRuns& runs, Cards& cards, const BoardBoxes& boxes, double d) {
    if (boxes.table) PrintOffColumn(port, runs, cards, boxes.hide, d);
}

void DrawInverseBoard(Port& port, const InverseRuns& runs, Cards& cards, const BoardBoxes& boxes, double d) {
    EraseBoard(port);
    if (boxes.number_line) DrawKmLine(port, d, boxes.values);
    if (boxes.table) DrawInverseTable(port, runs, cards, boxes.hide, d);
}

}  // namespace hirei
