#pragma once

#include <cstddef>
#include <vector>

#include "bench/timed_port.h"

namespace hirei::bench {

// What a bare sleep loop cost: frames wake-ups one period apart.
struct FloorFigures {
    double period_ms = 0;
    std::size_t frames = 0;
    double wall_ms = 0;
    double cpu_ms = 0;
};

// Sleeps frames times on the timer the frame wait sleeps on: a timerfd on
// the monotonic clock, set to an absolute deadline one period after the
// last and polled until it rings, with nothing else done. What it costs is
// the least that a frame paced by a sleep can cost on this machine.
// Throws if the system gives no timer.
FloorFigures MeasureSleepFloor(double period_ms, std::size_t frames, const CpuClock& cpu_ms);

// The CPU of the frame waits, wait_cpu_ms over that many waits, a wait
// over the floor's CPU a wake-up. Throws on no waits or a floor that cost
// nothing.
double WaitOverFloor(double wait_cpu_ms, std::size_t waits, const FloorFigures& floor);

// The CPU the waits took together.
double WaitCpuMs(const std::vector<WaitSpan>& waits);

}  // namespace hirei::bench
