/*
 * Turns clock readings taken around stretches of frames into CPU and pace figures that a run can
 * be set against. SampleFloor divides the frames with SplitFrames and records raw totals for each
 * stretch, and Joined merges two such sets. The reporting functions reduce the samples later, the
 * CPU ones through UsPerFrame, so stretches of unequal length compare frame for frame. Unusable
 * input throws std::invalid_argument instead of giving a division by zero.
 */
#include "bench/floor_figures.h"

#include <algorithm>
#include <stdexcept>

#include "bench/sample_stats.h"

namespace hirei::bench {
namespace {

double ProcessPart(const FloorSample& s) { return s.cpu_ms; }
double ServerPart(const FloorSample& s) { return s.server_cpu_ms; }
double BothParts(const FloorSample& s) { return s.cpu_ms + s.server_cpu_ms; }

// Of each sample, the CPU a frame of the part, in µs.
std::vector<double> UsPerFrame(const FloorFigures& floor, double (*part)(const FloorSample&)) {
    if (floor.samples.empty()) throw std::invalid_argument("a floor of no samples");
    std::vector<double> us;
    for (const FloorSample& s : floor.samples) {
        if (s.frames == 0) throw std::invalid_argument("a floor's sample of no frames");
        // Milliseconds to microseconds, then a frame: 5 ms over 20 frames gives 250.
        us.push_back(part(s) * 1e3 / static_cast<double>(s.frames));
    }
    return us;
}

}  // namespace

FloorFigures Joined(const FloorFigures& before, const FloorFigures& after) {
    // FloorWallOverPeriod applies one period to all the samples, so a mixed set would give a wrong
    // ratio.
    if (before.period_ms != after.period_ms) throw std::invalid_argument("floors of different periods");
    FloorFigures both = before;
    both.samples.insert(both.samples.end(), after.samples.begin(), after.samples.end());
    // A side without the server's clock holds zeros, which would pull down a joint median.
    both.server_known = before.server_known && after.server_known;
    return both;
}

std::vector<std::size_t> SplitFrames(std::size_t frames, std::size_t samples) {
    if (samples == 0 || frames < samples) throw std::invalid_argument("fewer floor frames than samples");
    std::vector<std::size_t> out(samples, frames / samples);
    // The remainder goes one frame each to the first stretches: 11 frames in 3 samples become 4, 4
    // and 3.
    for (std::size_t i = 0; i < frames % samples; ++i) ++out[i];
    return out;
}

FloorFigures SampleFloor(double period_ms, std::size_t frames, std::size_t samples, const FloorClocks& clocks,
                         const std::function<void(std::size_t)>& frame) {
    // Written as a negation so that NaN is refused too.
    if (!(period_ms > 0)) throw std::invalid_argument("the floor's period must be above 0 ms");
    const auto server = [&clocks] { return clocks.server_cpu_ms ? clocks.server_cpu_ms() : 0.0; };
    FloorFigures floor;
    floor.period_ms = period_ms;
    floor.server_known = static_cast<bool>(clocks.server_cpu_ms);
    std::size_t next = 0;
    for (const std::size_t length : SplitFrames(frames, samples)) {
        FloorSample s;
        s.frames = length;
        // The wall clock is read first and last, so its span also takes in the reading of the
        // other clocks.
        const double wall0 = clocks.wall_ms();
        const double cpu0 = clocks.cpu_ms();
        const double server0 = server();
        // next runs on from sample to sample, so frame sees one unbroken count: lengths 4, 4 and 3
        // cover 0-3, 4-7 and 8-10.
        for (const std::size_t end = next + length; next < end; ++next) frame(next);
        s.cpu_ms = clocks.cpu_ms() - cpu0;
        s.server_cpu_ms = server() - server0;
        s.wall_ms = clocks.wall_ms() - wall0;
        floor.samples.push_back(s);
    }
    return floor;
}

double FloorCpuUs(const FloorFigures& floor) { return Median(UsPerFrame(floor, ProcessPart)); }

double FloorServerCpuUs(const FloorFigures& floor) { return Median(UsPerFrame(floor, ServerPart)); }

// Adds the parts within each sample before taking the median, which can differ from the sum of the
// two medians.
double FloorCpuWithServerUs(const FloorFigures& floor) { return Median(UsPerFrame(floor, BothParts)); }

double FloorCpuLowUs(const FloorFigures& floor) {
    const std::vector<double> us = UsPerFrame(floor, ProcessPart);
    return *std::min_element(us.begin(), us.end());
}

double FloorCpuHighUs(const FloorFigures& floor) {
    const std::vector<double> us = UsPerFrame(floor, ProcessPart);
    return *std::max_element(us.begin(), us.end());
}

double FloorWallOverPeriod(const FloorFigures& floor) {
    double wall_ms = 0;
    double frames = 0;
    for (const FloorSample& s : floor.samples) {
        wall_ms += s.wall_ms;
        frames += static_cast<double>(s.frames);
    }
    if (frames == 0 || !(floor.period_ms > 0)) throw std::invalid_argument("a floor of no frames");
    // Pooled, so longer samples weigh more: 420 ms for 20 frames of 20 ms gives 1.05.
    return wall_ms / (frames * floor.period_ms);
}

double OverFloor(double cpu_ms, std::size_t frames, double floor_cpu_us) {
    if (frames == 0) throw std::invalid_argument("no frames to set against the floor");
    if (!(floor_cpu_us > 0)) throw std::invalid_argument("the floor cost no CPU");
    // 50 ms over 100 frames is 500 µs a frame; against a floor of 250 µs that gives 2.
    return cpu_ms * 1e3 / static_cast<double>(frames) / floor_cpu_us;
}

}  // namespace hirei::bench
