#include "bench/sleep_floor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "bench/process_usage.h"
#include "lesson/settings_handlers.h"
#include "support/loaded_lesson.h"

namespace hirei::bench {
namespace {

using hirei::testing::Load;
using hirei::testing::RecordingPort;

TEST(SleepFloor, SleepsEachFrameToItsOwnDeadline) {
    int clock_reads = 0;
    const FloorFigures f = MeasureSleepFloor(2, 10, [&clock_reads] {
        ++clock_reads;
        return ProcessCpuMs();
    });
    EXPECT_EQ(f.frames, 10u);
    EXPECT_DOUBLE_EQ(f.period_ms, 2);
    // Ten deadlines 2 ms apart: the tenth is 20 ms after the start.
    EXPECT_GE(f.wall_ms, 20);
    EXPECT_GT(f.cpu_ms, 0);
    EXPECT_EQ(clock_reads, 2);
}

TEST(SleepFloor, ANonPositivePeriodIsAnError) {
    EXPECT_THROW(MeasureSleepFloor(0, 10, ProcessCpuMs), std::invalid_argument);
    EXPECT_THROW(MeasureSleepFloor(-1, 10, ProcessCpuMs), std::invalid_argument);
}

TEST(SleepFloor, WaitOverFloorComparesTheCostOfOneFrameWithOneWakeUp) {
    FloorFigures floor;
    floor.frames = 100;
    floor.cpu_ms = 4;  // 40 µs a wake-up
    // 50 waits that took 3 ms of CPU: 60 µs each.
    EXPECT_DOUBLE_EQ(WaitOverFloor(3, 50, floor), 1.5);
    EXPECT_DOUBLE_EQ(WaitOverFloor(2, 50, floor), 1.0);
}

TEST(SleepFloor, WaitOverFloorRefusesWhatCannotBeCompared) {
    FloorFigures floor;
    floor.frames = 10;
    floor.cpu_ms = 1;
    EXPECT_THROW(WaitOverFloor(1, 0, floor), std::invalid_argument);
    floor.cpu_ms = 0;
    EXPECT_THROW(WaitOverFloor(1, 10, floor), std::invalid_argument);
    floor.cpu_ms = 1;
    floor.frames = 0;
    EXPECT_THROW(WaitOverFloor(1, 10, floor), std::invalid_argument);
}

TEST(SleepFloor, TheWaitsCpuIsWhatTheClockAdvancedInsideThem) {
    RecordingPort fake;
    Load(fake);
    // A CPU clock that runs at a quarter of the fake's wall clock, which
    // moves only in pumps: the CPU falls inside the waits alone.
    TimedPort timed(fake, WaitKind::Product, [&fake] { return fake.NowMs() / 4; });
    Lesson lesson{timed};
    ReadControls(lesson);
    Start(lesson);
    const std::vector<WaitSpan> waits = timed.TakeWaits();
    ASSERT_FALSE(waits.empty());
    double waited = 0;
    for (const WaitSpan& w : waits) {
        ASSERT_GE(w.end_cpu_ms, w.start_cpu_ms);
        waited += w.end_ms - w.start_ms;
    }
    EXPECT_NEAR(WaitCpuMs(waits), waited / 4, 1e-6);
}

}  // namespace
}  // namespace hirei::bench
