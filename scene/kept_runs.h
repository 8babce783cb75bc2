#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/port.h"

namespace hirei {

// The 比例 runs kept on the graph to compare with the current one (くらべる):
// each the line y = k x over the minutes its train was plotted at, its whole
// minutes' dots and its formula, in a style of its own.
struct KeptRun {
    double k = 0;
    // The minutes its plotted places reach, first to last.
    double from_x = 0;
    double to_x = 0;
    std::vector<double> dot_xs;
    // Which of the kept runs' styles it is drawn in.
    std::size_t style = 0;
};

// At most this many stand; a new one drops the oldest.
inline constexpr std::size_t kMostKeptRuns = 4;

struct KeptRuns {
    // The oldest first.
    std::vector<KeptRun> runs;
    // The style the next kept run takes: each style is used in turn, so the
    // runs that stand never share one.
    std::size_t next_style = 0;
};

// A kept run's look: its line's colour, its formula's (the same hue, dark
// enough to read on white) and its line's pattern, pane pixels of line,
// gap, line and gap again, so that no two are told apart by colour alone.
struct KeptRunStyle {
    Colour colour;
    Colour text;
    std::array<float, 4> pattern;
};
const KeptRunStyle& StyleOf(const KeptRun& run);

// Keeps a run, dropping the oldest beyond kMostKeptRuns; a run of the same
// k as one that stands replaces it.
void Keep(KeptRuns& kept, KeptRun run);
// The largest |y| the kept runs reach on the plane's minutes: the scale must
// hold it.
double KeptReach(const KeptRuns& kept);

// The plane the kept runs are drawn on: its y step, the current run's
// slope, whose line the current run draws itself, and the texts already
// written on it (its values and names, the current run's formula).
struct KeptRunsPlane {
    double step = 1;
    double current_k = 0;
    std::span<const GraphShape> texts;
};

// Draws the kept runs other than one of the current run's slope: their
// lines clipped at the plane's edge and broken where they would cross a
// text, their dots, and each one's formula in its hue beside its line,
// nearer to it than to any other, clear of every other text and, where it
// can be, of every line, axis and dot.
void DrawKeptRuns(Port& port, const KeptRuns& kept, const KeptRunsPlane& plane);
// The kept runs' formulas, oldest first, joined as a sentence lists them
// ("y = 2x、y = 3x"); those of the current run's slope are left out.
std::string KeptFormulas(const KeptRuns& kept, double current_k);

}  // namespace hirei
