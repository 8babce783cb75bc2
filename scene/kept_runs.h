#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/port.h"

namespace hirei {

// The 比例 runs kept on the graph to compare with the current one: each the
// line y = k x over the minutes its train was plotted at, its whole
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
    std::vector<KeptRun> runs;
    // The style the next kept run takes: each style is used in turn, so the
    // runs that stand never share one.
    std::size_t next_style = 0;
};

// A kept run's look: its colour and its line's dashes, pane pixels of line
// then gap (no gap: a solid line), so that no two are told apart by colour
// alone.
struct KeptRunStyle {
    Colour colour;
    float dash;
    float gap;
};
const KeptRunStyle& StyleOf(const KeptRun& run);

// Keeps a run, dropping the oldest beyond kMostKeptRuns; a run of the same
// k as one that stands replaces it.
void Keep(KeptRuns& kept, KeptRun run);
// The largest |y| the kept runs reach on the plane's minutes: the scale must
// hold it.
double KeptReach(const KeptRuns& kept);
// Draws the kept runs on a plane of y step step: their lines clipped at the
// plane's edge, their dots, and each one's formula beside its line where it
// covers no other formula, no axis label and the current run's formula.
void DrawKeptRuns(Port& port, const KeptRuns& kept, double step);
// What the pane tells assistive technology of the kept runs: their formulas
// in the order they were kept, "y = 2x、y = 3x".
std::string KeptFormulas(const KeptRuns& kept);

}  // namespace hirei
