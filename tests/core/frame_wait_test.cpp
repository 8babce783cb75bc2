#include "scene/frame_wait.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/recording_port.h"

namespace hirei {
namespace {

using testing::RecordingPort;

struct WaitCase {
    double speed;
    std::int32_t wait_ms;
};

TEST(FrameWaitMs, FollowsTwentyOverTheSpeedRoundedHalfToEven) {
    const WaitCase cases[] = {
        {1, 20},   {2, 10},   {3, 7},         {4, 5},
        {5, 4},    {10, 2},   {20, 1},        {8, 2},  // 2.5 goes to the even neighbour
        {40, 0},                                       // 0.5 goes to 0
        {0.5, 40}, {-2, -10}, {13.333333, 2}, {1e300, 0},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(FrameWaitMs(c.speed), c.wait_ms);
    }
}

TEST(FrameWaitMs, SpeedsWithoutAUsableWaitPaceLikeTheInitialSpeed) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double speed : {0.0, -0.0, 1e-300, -1e-300, std::nan(""), 1e-9, -1e-9}) {
        SCOPED_TRACE(speed);
        EXPECT_EQ(FrameWaitMs(speed), kFallbackFrameWaitMs);
    }
    EXPECT_EQ(FrameWaitMs(inf), 0);
    EXPECT_EQ(FrameWaitMs(-inf), 0);
}

TEST(FrameWaitMs, VerySlowSpeedsWaitAtMostTheLongestFrame) {
    EXPECT_EQ(FrameWaitMs(0.02), 1000);
    EXPECT_EQ(FrameWaitMs(0.001), kLongestFrameWaitMs);
    EXPECT_EQ(FrameWaitMs(-0.001), -20000);
}

// Late wakes and the frames' own work are made up by the next waits, so a
// run keeps its pace; after a pause the schedule starts afresh.
TEST(WaitMs, FramesKeepOneScheduleAndAPauseStartsAFreshOne) {
    RecordingPort s;
    FrameSchedule frames;
    s.pump_cost_ms = 3;  // every wake comes 3 ms late
    const double start = s.NowMs();
    for (int frame = 0; frame < 5; ++frame) WaitMs(s, frames, 10);
    ASSERT_EQ(s.block_deadlines.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(s.block_deadlines[i], start + 10.0 * static_cast<double>(i + 1)) << i;
    }
    // A pause longer than a wait: the next frame waits its whole length.
    s.PumpEventsUntil(s.NowMs() + 25);
    const double resumed = s.NowMs();
    WaitMs(s, frames, 10);
    EXPECT_DOUBLE_EQ(s.block_deadlines.back(), resumed + 10);
}

TEST(WaitMs, ZeroOrLessReturnsAtOnceWithoutPumping) {
    for (std::int32_t ms : {0, -1, -10, std::numeric_limits<std::int32_t>::min()}) {
        RecordingPort s;
        FrameSchedule frames;
        const double before = s.NowMs();
        WaitMs(s, frames, ms);
        EXPECT_EQ(s.pumps, 0) << ms;
        EXPECT_EQ(s.NowMs(), before);
    }
}

TEST(WaitMs, PumpsAtLeastOnceEndsWithAPumpAndLastsTheWholeWait) {
    for (std::int32_t ms : {1, 2, 7, 10, 40, 1000}) {
        SCOPED_TRACE(ms);
        RecordingPort s;
        FrameSchedule frames;
        const double start = s.NowMs();
        WaitMs(s, frames, ms);
        EXPECT_GE(s.pumps, 1);
        ASSERT_FALSE(s.log.empty());
        EXPECT_EQ(s.log.back().rfind("pump", 0), 0u);
        EXPECT_GE(s.NowMs() - start, ms);
        // It never overshoots by more than the last pump pass.
        EXPECT_LT(s.NowMs() - start, ms + 1.0);
    }
}

TEST(WaitMs, BlocksOnceToTheDeadlineItselfThenPumpsOnce) {
    for (std::int32_t ms : {1, 10, 1000}) {
        SCOPED_TRACE(ms);
        RecordingPort s;
        FrameSchedule frames;
        const double start = s.NowMs();
        WaitMs(s, frames, ms);
        // One wake-up a frame: no blocking short of the deadline, no spin.
        EXPECT_EQ(s.log, (std::vector<std::string>{"pump-until", "pump"}));
        EXPECT_EQ(s.block_deadlines, std::vector<double>{start + ms});
    }
}

TEST(WaitMs, ANestedWaitKeepsItsOwnDeadlineAndTheOuterOneItsOwn) {
    RecordingPort s;
    FrameSchedule frames;
    const double start = s.NowMs();
    double nested_took = 0;
    s.AtPump(1, [&] {
        const double nested_start = s.NowMs();
        WaitMs(s, frames, 50);
        nested_took = s.NowMs() - nested_start;
    });
    WaitMs(s, frames, 10);
    EXPECT_GE(nested_took, 50);
    EXPECT_LT(nested_took, 51);
    // The outer wait saw its deadline pass inside the nested one and ended.
    EXPECT_LT(s.NowMs() - start, 62);
    EXPECT_EQ(s.max_pump_depth, 2);
}

}  // namespace
}  // namespace hirei

namespace hirei {
namespace {

// The lead steps towards each lateness, never past 0 or the longest lead, so
// a run of wakes settles it on their median and one stall moves it one step.
TEST(LatenessLead, SettlesOnTheMedianLatenessInsideItsBounds) {
    LatenessLead lead(0.5, 2.0, 1.0);
    lead.Learn(10.0);
    EXPECT_DOUBLE_EQ(lead.ms(), 1.5) << "a stall moves it one step";
    lead.Learn(10.0);
    lead.Learn(10.0);
    EXPECT_DOUBLE_EQ(lead.ms(), 2.0) << "never past the longest lead";
    for (int i = 0; i < 10; ++i) lead.Learn(0.0);
    EXPECT_DOUBLE_EQ(lead.ms(), 0.0) << "never below 0";
    // Lateness alternating about 1 ms: the lead settles within a step of it.
    for (const double late : {1.2, 0.8, 1.2, 0.8, 1.2, 0.8, 1.2, 0.8}) lead.Learn(late);
    EXPECT_NEAR(lead.ms(), 1.0, 0.5);
}

}  // namespace
}  // namespace hirei
