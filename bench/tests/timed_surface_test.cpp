/*
 * Clicks the lesson's buttons on a fake surface wrapped in TimedSurface and checks how many frame
 * waits are recorded, how long they last and that they never overlap. Each test loads the fake
 * first, sends the clicks through the wrapper and then collects the spans with TakeWaits. The
 * fake's clock gives the lengths, and its log tells which kind of pump did the waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/event_handlers.h"
#include "bench/timed_surface.h"
#include "support/loaded_surface.h"

namespace hirei::bench {
namespace {

using hirei::testing::Load;
using hirei::testing::RecordingSurface;

// A fake window after start-up with all three boxes ticked.
void LoadTicked(RecordingSurface& fake) {
    Load(fake);
    for (Control box : {Control::Check1_0, Control::Check1_1, Control::Check2}) fake.SetCheck(box, 1);
}

long BlockingPumps(const RecordingSurface& fake) {
    return std::count(fake.log.begin(), fake.log.end(), std::string("pump-until"));
}

class TimedSurfaceOnFake : public ::testing::Test {
protected:
    void SetUp() override { LoadTicked(fake); }
    RecordingSurface fake;
};

struct RunCase {
    WaitKind kind;
    const char* speed;
    std::size_t waits;
    double nominalMs;
};

TEST(TimedSurface, ABoardRunIsTimedFrameByFrameWithEitherWait) {
    // From speed 2 to 20 the nominal wait falls from 10 ms to 1 ms while the number of waits stays
    // at 1101; at 40 the run must finish without a single wait.
    for (const RunCase& c : {RunCase{WaitKind::Product, " 2", 1101, 10}, RunCase{WaitKind::Reference, " 2", 1101, 10},
                             RunCase{WaitKind::Product, "20", 1101, 1}, RunCase{WaitKind::Reference, "20", 1101, 1},
                             RunCase{WaitKind::Product, "40", 0, 0}}) {
        SCOPED_TRACE(std::string(c.kind == WaitKind::Product ? "product" : "reference") + " at [" + c.speed + "]");
        RecordingSurface fake;
        LoadTicked(fake);
        fake.TypeSpeed(c.speed);
        TimedSurface timed(fake, c.kind);
        Command2Click(timed);
        const std::vector<WaitSpan> waits = timed.TakeWaits();
        // A failed ASSERT leaves the whole test, so the remaining cases do not run after it.
        ASSERT_EQ(waits.size(), c.waits);
        for (std::size_t i = 0; i < waits.size(); ++i) {
            // The fake's clock moves only in pumps: a wait lasts its nominal
            // length plus the last pump passes, and never overlaps the next.
            const double lasted = waits[i].end_ms - waits[i].start_ms;
            ASSERT_GE(lasted, c.nominalMs) << "wait " << i;
            ASSERT_LE(lasted, c.nominalMs + 0.25) << "wait " << i;
            if (i > 0) {
                ASSERT_GE(waits[i].start_ms, waits[i - 1].end_ms) << "wait " << i;
            }
        }
        // The reference wait spins on the plain pump, so the fake must see no blocking pump at
        // all. The product case at 40 has no waits and is held to neither check.
        if (c.kind == WaitKind::Reference) {
            EXPECT_EQ(BlockingPumps(fake), 0);
        } else if (c.waits > 0) {
            EXPECT_GT(BlockingPumps(fake), 0);
        }
    }
}

TEST_F(TimedSurfaceOnFake, StepsAreTimedApartFromTheRun) {
    TimedSurface timed(fake, WaitKind::Product);
    Command2Click(timed);
    // TakeWaits empties the list, so the run's 1101 waits do not count towards the 125 below.
    EXPECT_EQ(timed.TakeWaits().size(), 1101u);
    Command3Click(timed);
    // From the edge, Back moves 123 pixels (124 frames and the last beam);
    // from the mark it reached, Forward moves 100.
    Command5Click(timed);
    EXPECT_EQ(timed.TakeWaits().size(), 125u);
    Command4Click(timed);
    // The same sum as for Back: 100 pixels take 101 frames, and the last beam makes 102.
    EXPECT_EQ(timed.TakeWaits().size(), 102u);
}

TEST_F(TimedSurfaceOnFake, AStopInsideAnApproachWaitEndsTheRunAtA) {
    TimedSurface timed(fake, WaitKind::Product);
    std::vector<std::size_t> seen;
    // The argument is the number of waits already recorded, so 100 means the 101st wait. The click
    // goes to the fake itself, past the wrapper, and leaves the wrapper's own state alone.
    timed.SetWaitStartHook([&](std::size_t before) {
        seen.push_back(before);
        if (before == 100) Command3Click(fake);
    });
    Command2Click(timed);
    EXPECT_EQ(timed.TakeWaits().size(), 479u);
    ASSERT_EQ(seen.size(), 479u);
    // The hook must fire exactly once for each wait, in order, counting from 0.
    for (std::size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], i);
    EXPECT_EQ(fake.State().TrainX, 378);
}

}  // namespace
}  // namespace hirei::bench
