/*
 * Runs MeasureSleepFloor against the real clocks, so elapsed times are checked as lower bounds,
 * while frame counts, clock reads and errors are checked exactly.
 */
#include "bench/sleep_floor.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "bench/process_usage.h"

namespace hirei::bench {
namespace {

TEST(SleepFloor, SleepsEachFrameToItsOwnDeadlineInSamples) {
    // Counts the reads of the CPU clock: two samples with two reads each make the 4 below, so a
    // read in every frame would show up.
    int clock_reads = 0;
    const FloorClocks clocks{WallMs,
                             [&clock_reads] {
                                 ++clock_reads;
                                 return ProcessCpuMs();
                             },
                             {}};
    // Taken before the call, so the schedule cannot have started earlier than this.
    const double start = WallMs();
    const FloorFigures f = MeasureSleepFloor(2, 10, 2, clocks);
    ASSERT_EQ(f.samples.size(), 2u);
    double cpu_ms = 0;
    for (const FloorSample& s : f.samples) {
        EXPECT_EQ(s.frames, 5u);
        cpu_ms += s.cpu_ms;
    }
    EXPECT_DOUBLE_EQ(f.period_ms, 2);
    // Ten deadlines 2 ms apart: the tenth is 20 ms after the start.
    EXPECT_GE(WallMs() - start, 20);
    EXPECT_GT(cpu_ms, 0);
    // Before and after each sample only.
    EXPECT_EQ(clock_reads, 4);
    EXPECT_FALSE(f.server_known);
}

TEST(SleepFloor, ANonPositivePeriodIsAnError) {
    const FloorClocks clocks{WallMs, ProcessCpuMs, {}};
    EXPECT_THROW(MeasureSleepFloor(0, 10, 2, clocks), std::invalid_argument);
    EXPECT_THROW(MeasureSleepFloor(-1, 10, 2, clocks), std::invalid_argument);
}

}  // namespace
}  // namespace hirei::bench
