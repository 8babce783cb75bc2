#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace hirei::bench {

// A clock in milliseconds, such as the process's CPU time.
using CpuClock = std::function<double()>;

// One stretch of a floor's frames: how many, and the wall time, the
// process's CPU and the X server's CPU they took (0 where it is not known).
struct FloorSample {
    std::size_t frames = 0;
    double wall_ms = 0;
    double cpu_ms = 0;
    double server_cpu_ms = 0;
};

// A floor measured in several stretches at one period, one after the other:
// a single stretch moves with whatever else the machine does meanwhile, the
// median of several much less.
struct FloorFigures {
    double period_ms = 0;
    std::vector<FloorSample> samples;
    // Whether the samples hold the X server's CPU.
    bool server_known = false;
};

// A run's floor is sampled this many times right before the run and this
// many right after it, so that its median meets the load the run met even
// while the load moves.
inline constexpr std::size_t kFloorSamplesBefore = 2;
inline constexpr std::size_t kFloorSamplesAfter = 3;

// The clocks a floor reads around each sample, in milliseconds: the wall,
// the process's CPU and the X server's CPU (none where it is not known).
struct FloorClocks {
    CpuClock wall_ms;
    CpuClock cpu_ms;
    CpuClock server_cpu_ms;
};

// Runs frame(i) for each i from 0 to frames - 1, in as many samples as
// asked, reading the clocks before and after each sample. frame does one
// frame's work and sleeps to its deadline.
FloorFigures SampleFloor(double period_ms, std::size_t frames, std::size_t samples, const FloorClocks& clocks,
                         const std::function<void(std::size_t)>& frame);

// The samples of both, one floor. Throws if their periods differ.
FloorFigures Joined(const FloorFigures& before, const FloorFigures& after);

// How many frames each of samples stretches takes so that together they
// make frames, the first ones one longer where it does not divide. Throws
// on no samples or fewer frames than samples.
std::vector<std::size_t> SplitFrames(std::size_t frames, std::size_t samples);

// The median over the samples of the CPU a frame, in µs: of the process,
// of the X server, and of both together. Throws on no samples or a sample
// of no frames.
double FloorCpuUs(const FloorFigures& floor);
double FloorServerCpuUs(const FloorFigures& floor);
double FloorCpuWithServerUs(const FloorFigures& floor);
// The lowest and highest CPU a frame of one sample, in µs.
double FloorCpuLowUs(const FloorFigures& floor);
double FloorCpuHighUs(const FloorFigures& floor);
// The floor's wall time over its frames' periods, all samples together.
double FloorWallOverPeriod(const FloorFigures& floor);

// cpu_ms spent over frames, a frame, over the floor's median a frame.
// Throws on no frames or a floor that cost no CPU.
double OverFloor(double cpu_ms, std::size_t frames, double floor_cpu_us);

}  // namespace hirei::bench
