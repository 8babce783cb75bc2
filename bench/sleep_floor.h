#pragma once

#include <cstddef>

#include "bench/floor_figures.h"

namespace hirei::bench {

// The wake-up floor: frames sleeps on the timer the frame wait sleeps on,
// each to an absolute deadline one period after the last, with nothing else
// done, in as many samples. What it costs is the least that anything paced
// by a sleep costs on this machine, painting nothing. Throws if the system
// gives no timer.
FloorFigures MeasureSleepFloor(double period_ms, std::size_t frames, std::size_t samples, const FloorClocks& clocks);

}  // namespace hirei::bench
