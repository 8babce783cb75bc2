/*
 * Checks how a floor is built and summed up, with clocks and samples whose figures can be worked
 * out by hand. SplitFrames shares out the frames, SampleFloor reads the clocks around each share,
 * and the samples are then reduced to figures in microseconds a frame. Joined pools two floors,
 * and OverFloor sets a run's cost against one.
 */
#include "bench/floor_figures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace hirei::bench {
namespace {

TEST(FloorFigures, FramesSplitIntoSamplesTheFirstOnesLonger) {
    struct Case {
        std::size_t frames;
        std::size_t samples;
        std::vector<std::size_t> expected;
    };
    // The frame left over goes to the first sample: 1101 = 5 × 220 + 1 and 7 = 3 × 2 + 1.
    for (const Case& c : {Case{1101, 5, {221, 220, 220, 220, 220}}, Case{10, 5, {2, 2, 2, 2, 2}}, Case{7, 3, {3, 2, 2}},
                          Case{4, 1, {4}}}) {
        EXPECT_EQ(SplitFrames(c.frames, c.samples), c.expected) << c.frames << " in " << c.samples;
    }
    // Fewer frames than samples would leave a sample empty, and no samples would leave the frames
    // nowhere to go.
    EXPECT_THROW(SplitFrames(3, 5), std::invalid_argument);
    EXPECT_THROW(SplitFrames(10, 0), std::invalid_argument);
}

// Clocks that move only when a frame says so.
struct FakeClocks {
    double wall = 0;
    double cpu = 0;
    double server = 0;
    // The readers capture this, so the FakeClocks must outlive the FloorClocks and stay where it
    // is. Without the server, an empty CpuClock is handed over.
    FloorClocks Clocks(bool with_server) {
        return {[this] { return wall; }, [this] { return cpu; },
                with_server ? CpuClock([this] { return server; }) : CpuClock()};
    }
};

TEST(FloorFigures, EachSampleHoldsWhatTheClocksAdvancedInItsFrames) {
    FakeClocks clocks;
    std::vector<std::size_t> seen;
    // Ten frames of 10 ms: the first five cost 1 ms of CPU each, the last
    // five 3 ms, and the server 0.5 ms each.
    const FloorFigures floor = SampleFloor(10, 10, 2, clocks.Clocks(true), [&](std::size_t i) {
        seen.push_back(i);
        clocks.wall += 10;
        // Sample 0 gets 5 × 1 = 5 ms and sample 1 gets 5 × 3 = 15 ms; the unequal costs would show
        // a frame counted in the wrong sample.
        clocks.cpu += i < 5 ? 1 : 3;
        clocks.server += 0.5;
    });
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_EQ(floor.samples.size(), 2u);
    EXPECT_TRUE(floor.server_known);
    EXPECT_DOUBLE_EQ(floor.period_ms, 10);
    for (const FloorSample& s : floor.samples) {
        EXPECT_EQ(s.frames, 5u);
        EXPECT_DOUBLE_EQ(s.wall_ms, 50);
        EXPECT_DOUBLE_EQ(s.server_cpu_ms, 2.5);
    }
    EXPECT_DOUBLE_EQ(floor.samples[0].cpu_ms, 5);
    EXPECT_DOUBLE_EQ(floor.samples[1].cpu_ms, 15);
    // 100 ms over 10 frames is 10 ms a frame, exactly one period.
    EXPECT_DOUBLE_EQ(FloorWallOverPeriod(floor), 1.0);
}

TEST(FloorFigures, WithoutTheServersClockItsCpuIsNotKnown) {
    FakeClocks clocks;
    const FloorFigures floor = SampleFloor(1, 4, 2, clocks.Clocks(false), [&](std::size_t) {
        clocks.cpu += 0.02;
        // This clock moves, but no reader for it was handed over, so none of it may reach the
        // samples.
        clocks.server += 1;
    });
    EXPECT_FALSE(floor.server_known);
    for (const FloorSample& s : floor.samples) EXPECT_DOUBLE_EQ(s.server_cpu_ms, 0);
    EXPECT_THROW(SampleFloor(0, 4, 2, clocks.Clocks(false), [](std::size_t) {}), std::invalid_argument);
}

// Gives each frame 10 ms of wall time, to match the 10 ms periods below; 4 ms of CPU over 100
// frames is 40 µs a frame.
FloorSample Sample(std::size_t frames, double cpu_ms, double server_cpu_ms = 0) {
    return {frames, static_cast<double>(frames) * 10, cpu_ms, server_cpu_ms};
}

TEST(FloorFigures, TheFloorIsTheMedianSampleOfCpuAFrame) {
    FloorFigures floor;
    floor.period_ms = 10;
    // 40, 90 and 50 µs a frame: one sample caught something else running.
    floor.samples = {Sample(100, 4, 2), Sample(100, 9, 1), Sample(200, 10, 6)};
    EXPECT_DOUBLE_EQ(FloorCpuUs(floor), 50);
    EXPECT_DOUBLE_EQ(FloorCpuLowUs(floor), 40);
    EXPECT_DOUBLE_EQ(FloorCpuHighUs(floor), 90);
    // The server's 20, 10 and 30 µs; with the process's 60, 100 and 80.
    EXPECT_DOUBLE_EQ(FloorServerCpuUs(floor), 20);
    // The median of the sums, not the sum of the medians, which would be 50 + 20 = 70.
    EXPECT_DOUBLE_EQ(FloorCpuWithServerUs(floor), 80);
    floor.samples.push_back(Sample(100, 7));
    // An even count: the mean of 50 and 70.
    EXPECT_DOUBLE_EQ(FloorCpuUs(floor), 60);
}

TEST(FloorFigures, SamplesBeforeAndAfterARunMakeOneFloor) {
    FloorFigures before;
    before.period_ms = 10;
    before.server_known = true;
    before.samples = {Sample(100, 9), Sample(100, 8)};
    FloorFigures after = before;
    after.samples = {Sample(100, 4), Sample(100, 5), Sample(100, 6)};
    // All five samples are pooled before the median is taken; the halves alone would give 85 and
    // 50.
    const FloorFigures both = Joined(before, after);
    EXPECT_EQ(both.samples.size(), 5u);
    EXPECT_TRUE(both.server_known);
    // 90, 80, 40, 50 and 60 µs a frame: the load fell during the run.
    EXPECT_DOUBLE_EQ(FloorCpuUs(both), 60);
    // One half without the server's time makes the whole unknown.
    after.server_known = false;
    EXPECT_FALSE(Joined(before, after).server_known);
    after.period_ms = 1;
    EXPECT_THROW(Joined(before, after), std::invalid_argument);
}

TEST(FloorFigures, ARunOverTheFloorIsItsCpuAFrameOverTheFloorsMedian) {
    // 100 frames that took 6 ms of CPU: 60 µs each, against 40 µs.
    EXPECT_DOUBLE_EQ(OverFloor(6, 100, 40), 1.5);
    EXPECT_DOUBLE_EQ(OverFloor(4, 100, 40), 1.0);
    // 110.1 has no exact binary form, hence the tolerance.
    EXPECT_NEAR(OverFloor(110.1, 1101, 50), 2.0, 1e-12);
    EXPECT_THROW(OverFloor(6, 0, 40), std::invalid_argument);
    EXPECT_THROW(OverFloor(6, 100, 0), std::invalid_argument);
}

TEST(FloorFigures, AFloorOfNoFramesIsAnError) {
    FloorFigures floor;
    floor.period_ms = 10;
    EXPECT_THROW(FloorCpuUs(floor), std::invalid_argument);
    // A sample that exists but holds no frames gives no cost a frame either.
    floor.samples = {Sample(0, 0)};
    EXPECT_THROW(FloorCpuUs(floor), std::invalid_argument);
    EXPECT_THROW(FloorWallOverPeriod(floor), std::invalid_argument);
}

}  // namespace
}  // namespace hirei::bench
