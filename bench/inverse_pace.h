#pragma once

#include <cstddef>
#include <functional>

#include "bench/floor_figures.h"

namespace hirei {
class LessonWindow;
}

namespace hirei::bench {

// Measures a floor of frames at the period, in samples.
using FloorOfFrames = std::function<FloorFigures(double period_ms, std::size_t frames, std::size_t samples)>;

// The 反比例 lesson's runs at each speed of its list, Ａ to Ｂ 12 km, on the
// window switched to it: how long one of its minutes lasts against the one
// second it should, and its frame waits' errors; the run at 6 (the fastest
// frames) also against the floor sampled before and after it, with the X server's
// CPU where its clock is given. A short pass stops a run at 6 early.
void MeasureInversePace(LessonWindow& window, bool quick, const FloorOfFrames& floor_of, const CpuClock& server_cpu_ms);

}  // namespace hirei::bench
