/*
 * Checks the Forward and Back buttons, which move a stopped train to a neighbouring whole minute.
 * StandAt puts the train at a chosen left edge and leaves the lesson as Stop would; the test then
 * clicks a step button and reads the log and state. The tables of cases feed the parameterised
 * tests for landing, marks and the 16-bit limit. The other tests cover the clock, the ticked
 * boxes, Stop, and clicks made with When while a step is still moving the train.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/track.h"
#include "lesson/settings_handlers.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::BeamDraws;
using testing::Load;
using testing::Marks;
using testing::RecordingPort;
using enum Direction;

// A stopped train, as after Stop: both step buttons unlocked.
class Steps : public ::testing::Test {
protected:
    // Call this before the step and before registering When actions that count on its position.
    // train_x is a left edge and must fit in 16 bits, because it is cast without a check.
    void StandAt(Direction d, int train_x) {
        if (d == West) {
            ASSERT_TRUE(s.Click(Control::WestOption));
        }
        for (Control box : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox}) s.SetCheck(box, 1);
        const Picture picture = TrainOf(d);
        // State, picture and minutes have to agree, as a step starts from them. They are written
        // after the direction click, so that nothing the click sets can replace them.
        s.lesson.state.train_x = static_cast<std::int16_t>(train_x);
        s.SetPictureLeft(picture, static_cast<float>(train_x));
        s.lesson.state.minutes = static_cast<std::int16_t>(MinuteOf(train_x, d));
        // A board run leaves stop enabled.
        s.SetEnabled(Control::StopButton, true);
        // This click unlocks both step buttons. It also leaves stop_requested set, so the tests
        // that follow show that an old stop request does not cut a step short.
        ASSERT_TRUE(s.Click(Control::StopButton));
        s.ClearLog();
    }
    std::vector<int> LeftsOf(const char* picture) const {
        std::vector<int> out;
        const std::string prefix = std::string("left ") + picture + " ";
        // Repeated positions are kept, so the size of the result is the number of times the
        // picture was placed.
        for (const std::string& e : s.Entries(prefix)) out.push_back(std::stoi(e.substr(prefix.size())));
        return out;
    }
    RecordingPort s;
    void SetUp() override { Load(s); }
};

struct StepCase {
    const char* name;
    Direction direction;
    bool forward;
    int from;
    int target;
    int minutes;
};

// Test output names a case by its words, not by its bytes.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

// The minute in progress is rounded down, and a step goes to the one after or before it. Eastbound
// 476 is 99 past 377, so minute 0 is in progress: Forward needs 1 pixel to reach minute 1 at 477,
// but Back goes 199 pixels to minute -1 at 277. Westbound 401 is likewise in minute 0, with 400
// ahead and 600 behind.
const StepCase kStepLandingCases[] = {
    {"east forward from a mark", East, true, 477, 577, 2},
    {"east back from a mark", East, false, 477, 377, 0},
    {"east forward, 1 pixel short", East, true, 476, 477, 1},
    {"east back, 1 pixel short", East, false, 476, 277, -1},
    {"east forward, 1 pixel past Ａ", East, true, 378, 477, 1},
    {"east back, 1 pixel past Ａ", East, false, 378, 277, -1},
    {"east forward across Ａ", East, true, 277, 377, 0},
    {"east forward from the edge", East, true, 1000, 1077, 7},
    {"west forward, 1 pixel short", West, true, 401, 400, 1},
    {"west back, 1 pixel short", West, false, 401, 600, -1},
    {"west forward from Ａ", West, true, 500, 400, 1},
    {"west back from Ａ", West, false, 500, 600, -1},
    {"west back, 1 pixel past a mark", West, false, 399, 500, 0},
    {"west forward from the edge", West, true, -130, -200, 7},
};

class StepLanding : public Steps, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepLanding, LandsOnTheWholeMinuteNextToTheOneInProgress) {
    const StepCase& c = GetParam();
    SCOPED_TRACE(c.name);
    StandAt(c.direction, c.from);
    ASSERT_TRUE(s.Click(c.forward ? Control::ForwardButton : Control::BackButton));
    const std::vector<int> lefts = LeftsOf(c.direction == East ? "EastTrain" : "WestTrain");
    const int distance = std::abs(c.target - c.from);
    // The starting position is drawn too: 477 to 577 is 100 pixels and 101 frames.
    ASSERT_EQ(lefts.size(), static_cast<std::size_t>(distance + 1)) << "d + 1 frames";
    EXPECT_EQ(lefts.front(), c.from);
    EXPECT_EQ(lefts.back(), c.target);
    // One draw for each frame and a final one once the train has arrived, so 102 for a step of 100
    // pixels.
    EXPECT_EQ(BeamDraws(s), distance + 2);
    EXPECT_EQ(s.lesson.state.train_x, c.target);
    EXPECT_EQ(s.lesson.state.minutes, c.minutes);
    EXPECT_EQ(s.ClockText(), NumberText(static_cast<std::int16_t>(c.minutes)));
    // The focus goes to the opposite button, not to the one just clicked.
    EXPECT_EQ(s.Focus(), c.forward ? Control::BackButton : Control::ForwardButton);
    EXPECT_TRUE(s.Enabled(Control::ForwardButton));
    EXPECT_TRUE(s.Enabled(Control::BackButton));
}

INSTANTIATE_TEST_SUITE_P(Steps, StepLanding, ::testing::ValuesIn(kStepLandingCases));

TEST_F(Steps, TheClockChangesOnceAfterTheFinalBeam) {
    StandAt(East, 477);
    // The step does not blank the clock itself: the text is empty because StandAt never writes
    // one, and the log below holds a single clock entry.
    s.When([&] { return true; }, [&] { EXPECT_EQ(s.ClockText(), ""); });
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    const std::vector<std::string> clock = s.Entries("clock");
    EXPECT_EQ(clock, (std::vector<std::string>{"clock [ 2]"}));
    // Order at the end: the last beam, the clock, then the mark.
    auto text = std::find(s.log.begin(), s.log.end(), "clock [ 2]");
    EXPECT_EQ(*(text + 1), "seg 700 210 0 20 0");
    // The entry before the clock is a pump, so the last frame has been handled before the new
    // minute shows.
    EXPECT_EQ((text - 1)->rfind("pump", 0), 0u);
}

// from is a left edge as in StepCase; marked says whether the step should draw anything in the
// number line or table.
struct LimitCase {
    const char* name;
    Direction direction;
    bool forward;
    int from;
    bool marked;
};

// Test output names a case by its words, not by its bytes.
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

// Forward is held back only at the upper end and Back only at the lower one. So Forward onto 5
// draws nothing, yet Back from 6 onto 5 does; Back onto -5 draws nothing, yet Forward from -6 onto
// -5 does.
const LimitCase kStepMarksCases[] = {
    {"forward onto 5", East, true, 777, false},    {"back onto 5 from 6", East, false, 977, true},
    {"back onto -5", East, false, -23, false},     {"forward onto -5 from -6", East, true, -223, true},
    {"forward onto 0", East, true, 277, true},     {"west forward onto 5", West, true, 100, false},
    {"west back onto -4", West, false, 800, true},
};

class StepMarks : public Steps, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(StepMarks, FollowTheOneSidedMinuteTests) {
    const LimitCase& c = GetParam();
    SCOPED_TRACE(c.name);
    StandAt(c.direction, c.from);
    ASSERT_TRUE(s.Click(c.forward ? Control::ForwardButton : Control::BackButton));
    EXPECT_EQ(Marks(s).empty(), !c.marked);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepMarks, ::testing::ValuesIn(kStepMarksCases));

TEST_F(Steps, AStepOntoMinuteZeroDrawsTheGenericMark) {
    StandAt(East, 277);
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    // A run draws minute 0 unpadded at 493. A step uses the same form as for other minutes, padded
    // and at 485, so the two must not share one expected list.
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"seg 500 210 0 20 0", "print 485 235 [ 0km]", "print 485 310 [ 0]",
                                                  "print 485 360 [ 0]"}));
}

TEST_F(Steps, OnlyTheTickedPartsOfTheMarkAreDrawn) {
    StandAt(East, 477);
    s.SetCheck(Control::NumberLineBox, 0);
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"print 685 310 [ 2]", "print 685 360 [ 4]"}));
    s.ClearLog();
    s.SetCheck(Control::NumberLineBox, 1);
    s.SetCheck(Control::TableBox, 0);
    s.SetCheck(Control::ValuesBox, 0);
    ASSERT_TRUE(s.Click(Control::BackButton));
    // Back from 577 lands on minute 1, whose tick is at 500 + 100. With values off it gets no km
    // label, even though the number line is ticked.
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"seg 600 210 0 20 0"}));
}

class StepPairs : public Steps, public ::testing::WithParamInterface<Direction> {};

TEST_P(StepPairs, ForwardThenBackAndBackThenForwardReturnToTheSameMinute) {
    // Both starts are exactly on minute 2. Off a mark the pair would not return: from 476 Forward
    // goes to 477 and Back from there to 377.
    StandAt(GetParam(), GetParam() == East ? 577 : 300);
    for (Control first : {Control::ForwardButton, Control::BackButton}) {
        const Control second = first == Control::ForwardButton ? Control::BackButton : Control::ForwardButton;
        const auto x = s.lesson.state.train_x;
        const auto m = s.lesson.state.minutes;
        ASSERT_TRUE(s.Click(first));
        ASSERT_TRUE(s.Click(second));
        EXPECT_EQ(s.lesson.state.train_x, x);
        if (first == Control::BackButton) {
            EXPECT_EQ(s.lesson.state.minutes, m);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, StepPairs, ::testing::Values(East, West));

TEST_F(Steps, StopWithoutARunOnlyUnlocksTheStepButtons) {
    s.lesson.state.train_x = 555;
    s.SetEnabled(Control::StopButton, true);
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::StopButton));
    // The log has no picture move, beam or clock entry, so Stop on its own leaves the stage as it
    // was, even at 555, which is between two minutes.
    EXPECT_EQ(s.log, (std::vector<std::string>{"click StopButton", "enable ForwardButton", "enable BackButton"}));
    EXPECT_TRUE(s.lesson.state.stop_requested);
}

TEST_F(Steps, StopNestedInAStepLetsTheSameStepRunNestedToTheSameTarget) {
    StandAt(East, 477);
    // At 500 the train is still in minute 1, so the nested Forward also aims at 577. It gets there
    // first, and the outer step must then end without carrying the train on to 677.
    s.When([&] { return s.PictureLeft(Picture::EastTrain) == 500; },
           [&] {
               ASSERT_TRUE(s.Click(Control::StopButton));
               ASSERT_TRUE(s.Click(Control::ForwardButton));  // unlocked again by Stop
           });
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    EXPECT_EQ(s.lesson.state.train_x, 577);
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 577);
    EXPECT_EQ(s.ClockText(), " 2");
}

TEST_F(Steps, TheOtherStepButtonIsIgnoredWhileAStepMovesTheTrain) {
    StandAt(East, 477);
    bool clicked = false;
    s.When([&] { return s.PictureLeft(Picture::EastTrain) == 520; },
           [&] {
               ASSERT_TRUE(s.Enabled(Control::BackButton));
               const std::size_t before = s.log.size();
               // Back is enabled and its click is delivered, so it is the running step that makes
               // it do nothing. Checking clicked at the end proves that this action ran at all.
               clicked = s.Click(Control::BackButton);
               EXPECT_EQ(s.log.size(), before + 1) << "only the click itself";
           });
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    EXPECT_TRUE(clicked);
    EXPECT_EQ(s.lesson.state.train_x, 577);
    EXPECT_TRUE(s.Enabled(Control::ForwardButton));
    // Once the step has ended the other button works again.
    ASSERT_TRUE(s.Click(Control::BackButton));
    EXPECT_EQ(s.lesson.state.train_x, 477);
}

struct SixteenBitCase {
    const char* name;
    Direction direction;
    bool forward;
    int from;
};

// Test output names a case by its words, not by its bytes.
void PrintTo(const SixteenBitCase& c, std::ostream* out) { *out << c.name; }

// Each start is exactly on a minute and a few thousand pixels from the end of the 16-bit range,
// for example 377 + 301 * 100 = 30477.
const SixteenBitCase kSixteenBitLimitCases[] = {
    {"east forward", East, true, 30477},
    {"east back", East, false, -30523},
    {"west forward", West, true, -29500},
    {"west back", West, false, 30500},
};

class SixteenBitLimit : public Steps, public ::testing::WithParamInterface<SixteenBitCase> {};

TEST_P(SixteenBitLimit, StepsStopThereWithoutMovingOrDrawing) {
    const SixteenBitCase& c = GetParam();
    SCOPED_TRACE(c.name);
    s.TypeSpeed("100");  // no frame waits, so the long way is quick
    StandAt(c.direction, c.from);
    const Control button = c.forward ? Control::ForwardButton : Control::BackButton;
    int refused_after = -1;
    // 40 clicks are more than can fit: the longest way, from -29500 down, has room for 32 steps to
    // -32700, and the next would be -32800, below -32768.
    for (int i = 0; i < 40 && refused_after < 0; ++i) {
        // A copy, so it still holds the old position and minute after the click.
        const auto before = s.lesson.state;
        s.ClearLog();
        ASSERT_TRUE(s.Click(button));
        // An unchanged position means the step was refused. It must then draw nothing, keep the
        // minute and leave its button enabled.
        if (s.lesson.state.train_x == before.train_x) {
            refused_after = i;
            EXPECT_TRUE(s.Entries("seg").empty());
            EXPECT_TRUE(s.Entries("print").empty());
            EXPECT_EQ(s.lesson.state.minutes, before.minutes);
            EXPECT_TRUE(s.Enabled(button));
        } else {
            EXPECT_EQ(std::abs(s.lesson.state.train_x - before.train_x), 100);
            EXPECT_EQ(s.ClockText(), NumberText(s.lesson.state.minutes));
        }
    }
    // Fails if no step was refused, which leaves -1, and also if the very first one was, since at
    // least one normal step has to come before the limit.
    EXPECT_GT(refused_after, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, SixteenBitLimit, ::testing::ValuesIn(kSixteenBitLimitCases));

}  // namespace
}  // namespace hirei
