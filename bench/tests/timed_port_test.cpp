/*
 * Drives the lesson through a TimedPort over a RecordingPort and checks the spans it records. The
 * usual order is to set the fake's controls, wrap it, let ReadControls take the settings in, run a
 * handler such as Start, then collect with TakeWaits. The clock is the fake's, so lengths can be
 * held to a quarter of a millisecond.
 */
#include "bench/timed_port.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lesson/settings_handlers.h"
#include "scene/frame_wait.h"
#include "support/loaded_lesson.h"

namespace hirei::bench {
namespace {

using hirei::testing::Load;
using hirei::testing::RecordingPort;

// A fake window after start-up with all three boxes ticked.
void LoadTicked(RecordingPort& fake) {
    Load(fake);
    for (Control box : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox}) fake.SetCheck(box, 1);
}

// Counts the blocking pumps that reached the fake; a reference wait must leave none, as it spins
// on the plain pump.
long BlockingPumps(const RecordingPort& fake) {
    return std::count(fake.log.begin(), fake.log.end(), std::string("pump-until"));
}

class TimedPortOnFake : public ::testing::Test {
protected:
    void SetUp() override { LoadTicked(fake); }
    RecordingPort fake;
};

struct RunCase {
    WaitKind kind;
    const char* speed;
    std::size_t waits;
    double nominal_ms;
};

TEST(TimedPort, ABoardRunIsTimedFrameByFrameWithEitherWait) {
    // Speed 2 waits 10 ms a frame and speed 20 waits 1 ms; at 40 no wait is recorded, so the loop
    // over the waits has nothing to check.
    for (const RunCase& c : {RunCase{WaitKind::Product, " 2", 1101, 10}, RunCase{WaitKind::Reference, " 2", 1101, 10},
                             RunCase{WaitKind::Product, "20", 1101, 1}, RunCase{WaitKind::Reference, "20", 1101, 1},
                             RunCase{WaitKind::Product, "40", 0, 0}}) {
        SCOPED_TRACE(std::string(c.kind == WaitKind::Product ? "product" : "reference") + " at [" + c.speed + "]");
        RecordingPort fake;
        LoadTicked(fake);
        fake.TypeSpeed(c.speed);
        TimedPort timed(fake, c.kind);
        Lesson lesson{timed};
        ReadControls(lesson);
        Start(lesson);
        const std::vector<WaitSpan> waits = timed.TakeWaits();
        ASSERT_EQ(waits.size(), c.waits);
        for (std::size_t i = 0; i < waits.size(); ++i) {
            // The fake's clock moves only in pumps. The waits keep one
            // schedule, so that the i-th ends i nominal lengths after the
            // first, give or take the last pump passes, and none overlaps
            // the next.
            ASSERT_LE(waits[i].end_ms - waits[i].start_ms, c.nominal_ms + 0.25) << "wait " << i;
            // Measured from the first wait rather than the one before, so small overruns that
            // added up would fail: at 10 ms, wait 1000 must end within 0.25 ms of 10000.
            ASSERT_NEAR(waits[i].end_ms - waits[0].end_ms, c.nominal_ms * static_cast<double>(i), 0.25) << "wait " << i;
            if (i > 0) {
                ASSERT_GE(waits[i].start_ms, waits[i - 1].end_ms) << "wait " << i;
            }
        }
        if (c.kind == WaitKind::Reference) {
            EXPECT_EQ(BlockingPumps(fake), 0);
        } else if (c.waits > 0) {
            EXPECT_GT(BlockingPumps(fake), 0);
        }
    }
}

TEST_F(TimedPortOnFake, StepsAreTimedApartFromTheRun) {
    TimedPort timed(fake, WaitKind::Product);
    Lesson lesson{timed};
    ReadControls(lesson);
    Start(lesson);
    EXPECT_EQ(timed.TakeWaits().size(), 1101u);
    Stop(lesson);
    // From the edge, Back moves 123 pixels (124 frames and the last beam);
    // from the mark it reached, Forward moves 100.
    StepBack(lesson);
    // TakeWaits empties the list, so this counts the step alone.
    EXPECT_EQ(timed.TakeWaits().size(), 125u);
    StepForward(lesson);
    // 100 pixels are 101 frames, and the last beam makes 102.
    EXPECT_EQ(timed.TakeWaits().size(), 102u);
}

TEST_F(TimedPortOnFake, AStopInsideAnApproachWaitEndsTheRunAtA) {
    TimedPort timed(fake, WaitKind::Product);
    Lesson lesson{timed};
    ReadControls(lesson);
    std::vector<std::size_t> seen;
    timed.SetWaitStartHook([&](std::size_t before) {
        seen.push_back(before);
        // Stop is called from inside the 101st wait, yet the run goes on to 479 waits: it is not
        // cut off where the stop came.
        if (before == 100) Stop(lesson);
    });
    Start(lesson);
    EXPECT_EQ(timed.TakeWaits().size(), 479u);
    ASSERT_EQ(seen.size(), 479u);
    // The hook runs once a wait, and its count is that wait's index, as nothing has emptied the
    // list meanwhile.
    for (std::size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], i);
    EXPECT_EQ(lesson.state.train_x, 378);
}

TEST_F(TimedPortOnFake, AFrameIsOneCallOfTheWaitWhateverWasDrawnBeforeIt) {
    TimedPort timed(fake, WaitKind::Product);
    FrameSchedule frames;
    WaitMs(timed, frames, 10);
    timed.Print(0, 0, "a");
    // A clock reading with no pump after it is no wait.
    timed.NowMs();
    // This call drops the reading just taken, so the next wait cannot start from it.
    timed.Print(0, 0, "b");
    // Asks for no time and leaves no span, so three calls give two waits.
    WaitMs(timed, frames, 0);
    timed.Print(0, 0, "c");
    WaitMs(timed, frames, 7);
    // Nothing was drawn after the last wait; TakeWaits itself closes it.
    const std::vector<WaitSpan> waits = timed.TakeWaits();
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_GE(waits[0].end_ms - waits[0].start_ms, 10);
    EXPECT_LE(waits[0].end_ms - waits[0].start_ms, 10.25);
    EXPECT_GE(waits[1].end_ms - waits[1].start_ms, 7);
    EXPECT_LE(waits[1].end_ms - waits[1].start_ms, 7.25);
}

}  // namespace
}  // namespace hirei::bench
