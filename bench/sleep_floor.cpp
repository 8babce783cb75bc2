/*
 * Hands SampleFloor a frame that only sleeps: frame i wakes at start + (i + 1) periods, an
 * absolute time, so a late wake-up does not push back later deadlines.
 */
#include "bench/sleep_floor.h"

#include <cstdint>

#include "bench/frame_timer.h"
#include "bench/process_usage.h"

namespace hirei::bench {

FloorFigures MeasureSleepFloor(double period_ms, std::size_t frames, std::size_t samples, const FloorClocks& clocks) {
    FrameTimer timer;
    const auto period_ns = static_cast<std::int64_t>(period_ms * 1e6);
    const std::int64_t start_ns = WallNs();
    return SampleFloor(period_ms, frames, samples, clocks, [&](std::size_t i) {
        timer.SleepUntil(start_ns + static_cast<std::int64_t>(i + 1) * period_ns);
    });
}

}  // namespace hirei::bench
