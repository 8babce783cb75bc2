#include "motion/steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/number_conversions.h"
#include "motion/train_position.h"
#include "support/loaded_surface.h"

namespace hirei {
namespace {

using testing::BeamDraws;
using testing::Load;
using testing::Marks;
using testing::RecordingSurface;

// A stopped train, as after Stop: both step buttons unlocked.
class Steps : public ::testing::Test {
protected:
    void StandAt(bool east, int train_x) {
        if (!east) {
            ASSERT_TRUE(s.Click(Control::Option1_1));
        }
        for (Control box : {Control::Check1_0, Control::Check1_1, Control::Check2}) s.SetCheck(box, 1);
        const Picture picture = east ? Picture::Image3 : Picture::Image4;
        s.State().TrainX = static_cast<std::int16_t>(train_x);
        s.SetPictureLeft(picture, static_cast<float>(train_x));
        s.State().Minutes = static_cast<std::int16_t>(MinuteOf(train_x, east));
        // A board run leaves stop enabled.
        s.SetEnabled(Control::Command3, true);
        ASSERT_TRUE(s.Click(Control::Command3));
        s.ClearLog();
    }
    std::vector<int> LeftsOf(const char* picture) const {
        std::vector<int> out;
        const std::string prefix = std::string("left ") + picture + " ";
        for (const std::string& e : s.Entries(prefix)) out.push_back(std::stoi(e.substr(prefix.size())));
        return out;
    }
    RecordingSurface s;
    void SetUp() override { Load(s); }
};

struct StepCase {
    const char* name;
    bool east;
    bool forward;
    int from;
    int target;
    int minutes;
};

TEST_F(Steps, EachStepLandsOnTheWholeMinuteNextToTheOneInProgress) {
    const StepCase cases[] = {
        {"east forward from a mark", true, true, 477, 577, 2},
        {"east back from a mark", true, false, 477, 377, 0},
        {"east forward, 1 pixel short", true, true, 476, 477, 1},
        {"east back, 1 pixel short", true, false, 476, 277, -1},
        {"east forward, 1 pixel past Ａ", true, true, 378, 477, 1},
        {"east back, 1 pixel past Ａ", true, false, 378, 277, -1},
        {"east forward across Ａ", true, true, 277, 377, 0},
        {"east forward from the edge", true, true, 1000, 1077, 7},
        {"west forward, 1 pixel short", false, true, 401, 400, 1},
        {"west back, 1 pixel short", false, false, 401, 600, -1},
        {"west forward from Ａ", false, true, 500, 400, 1},
        {"west back from Ａ", false, false, 500, 600, -1},
        {"west back, 1 pixel past a mark", false, false, 399, 500, 0},
        {"west forward from the edge", false, true, -130, -200, 7},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        s = RecordingSurface();
        Load(s);
        StandAt(c.east, c.from);
        ASSERT_TRUE(s.Click(c.forward ? Control::Command4 : Control::Command5));
        const std::vector<int> lefts = LeftsOf(c.east ? "Image3" : "Image4");
        const int distance = std::abs(c.target - c.from);
        ASSERT_EQ(lefts.size(), static_cast<std::size_t>(distance + 1)) << "d + 1 frames";
        EXPECT_EQ(lefts.front(), c.from);
        EXPECT_EQ(lefts.back(), c.target);
        EXPECT_EQ(BeamDraws(s), distance + 2);
        EXPECT_EQ(s.State().TrainX, c.target);
        EXPECT_EQ(s.State().Minutes, c.minutes);
        EXPECT_EQ(s.Text1(), NumberText(static_cast<std::int16_t>(c.minutes)));
        EXPECT_EQ(s.Focus(), c.forward ? Control::Command5 : Control::Command4);
        EXPECT_TRUE(s.Enabled(Control::Command4));
        EXPECT_TRUE(s.Enabled(Control::Command5));
    }
}

TEST_F(Steps, TheClockChangesOnceAfterTheFinalBeam) {
    StandAt(true, 477);
    s.When([&] { return true; }, [&] { EXPECT_EQ(s.Text1(), ""); });
    ASSERT_TRUE(s.Click(Control::Command4));
    const std::vector<std::string> clock = s.Entries("text1");
    EXPECT_EQ(clock, (std::vector<std::string>{"text1 [ 2]"}));
    // Order at the end: the last beam, the clock, then the mark.
    auto text = std::find(s.log.begin(), s.log.end(), "text1 [ 2]");
    EXPECT_EQ(*(text + 1), "seg 700 210 0 20 0");
    EXPECT_EQ((text - 1)->rfind("pump", 0), 0u);
}

struct LimitCase {
    const char* name;
    bool east;
    bool forward;
    int from;
    bool marked;
};

TEST_F(Steps, MarksFollowTheOneSidedMinuteTests) {
    const LimitCase cases[] = {
        {"forward onto 5", true, true, 777, false},
        {"back onto 5 from 6", true, false, 977, true},
        {"back onto -5", true, false, -23, false},
        {"forward onto -5 from -6", true, true, -223, true},
        {"forward onto 0", true, true, 277, true},
        {"west forward onto 5", false, true, 100, false},
        {"west back onto -4", false, false, 800, true},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        s = RecordingSurface();
        Load(s);
        StandAt(c.east, c.from);
        ASSERT_TRUE(s.Click(c.forward ? Control::Command4 : Control::Command5));
        EXPECT_EQ(Marks(s).empty(), !c.marked);
    }
}

TEST_F(Steps, AStepOntoMinuteZeroDrawsTheGenericMark) {
    StandAt(true, 277);
    ASSERT_TRUE(s.Click(Control::Command4));
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"seg 500 210 0 20 0", "print 485 235 [ 0km]",
                                                   "print 485 310 [ 0]", "print 485 360 [ 0]"}));
}

TEST_F(Steps, OnlyTheTickedPartsOfTheMarkAreDrawn) {
    StandAt(true, 477);
    s.SetCheck(Control::Check1_0, 0);
    ASSERT_TRUE(s.Click(Control::Command4));
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"print 685 310 [ 2]", "print 685 360 [ 4]"}));
    s.ClearLog();
    s.SetCheck(Control::Check1_0, 1);
    s.SetCheck(Control::Check1_1, 0);
    s.SetCheck(Control::Check2, 0);
    ASSERT_TRUE(s.Click(Control::Command5));
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"seg 600 210 0 20 0"}));
}

TEST_F(Steps, ForwardThenBackAndBackThenForwardReturnToTheSameMinute) {
    for (bool east : {true, false}) {
        s = RecordingSurface();
        Load(s);
        StandAt(east, east ? 577 : 300);
        for (Control first : {Control::Command4, Control::Command5}) {
            const Control second = first == Control::Command4 ? Control::Command5 : Control::Command4;
            const auto x = s.State().TrainX;
            const auto m = s.State().Minutes;
            ASSERT_TRUE(s.Click(first));
            ASSERT_TRUE(s.Click(second));
            EXPECT_EQ(s.State().TrainX, x);
            if (first == Control::Command5) {
                EXPECT_EQ(s.State().Minutes, m);
            }
        }
    }
}

TEST_F(Steps, StopWithoutARunOnlyUnlocksTheStepButtons) {
    s.State().TrainX = 555;
    s.SetEnabled(Control::Command3, true);
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::Command3));
    EXPECT_EQ(s.log, (std::vector<std::string>{"click Command3", "enable Command4", "enable Command5"}));
    EXPECT_EQ(s.State().StopFlag, 1);
}

TEST_F(Steps, StopNestedInAStepLetsTheSameStepRunNestedToTheSameTarget) {
    StandAt(true, 477);
    s.When([&] { return s.PictureLeft(Picture::Image3) == 500; }, [&] {
        ASSERT_TRUE(s.Click(Control::Command3));
        ASSERT_TRUE(s.Click(Control::Command4));  // unlocked again by Stop
    });
    ASSERT_TRUE(s.Click(Control::Command4));
    EXPECT_EQ(s.State().TrainX, 577);
    EXPECT_EQ(s.PictureLeft(Picture::Image3), 577);
    EXPECT_EQ(s.Text1(), " 2");
}

TEST_F(Steps, TheOtherStepButtonIsIgnoredWhileAStepMovesTheTrain) {
    StandAt(true, 477);
    bool clicked = false;
    s.When([&] { return s.PictureLeft(Picture::Image3) == 520; }, [&] {
        ASSERT_TRUE(s.Enabled(Control::Command5));
        const std::size_t before = s.log.size();
        clicked = s.Click(Control::Command5);
        EXPECT_EQ(s.log.size(), before + 1) << "only the click itself";
    });
    ASSERT_TRUE(s.Click(Control::Command4));
    EXPECT_TRUE(clicked);
    EXPECT_EQ(s.State().TrainX, 577);
    EXPECT_TRUE(s.Enabled(Control::Command4));
    // Once the step has ended the other button works again.
    ASSERT_TRUE(s.Click(Control::Command5));
    EXPECT_EQ(s.State().TrainX, 477);
}

struct SixteenBitCase {
    const char* name;
    bool east;
    bool forward;
    int from;
};

TEST_F(Steps, SteppingToTheSixteenBitLimitStopsThereWithoutMovingOrDrawing) {
    const SixteenBitCase cases[] = {
        {"east forward", true, true, 30477},
        {"east back", true, false, -30523},
        {"west forward", false, true, -29500},
        {"west back", false, false, 30500},
    };
    for (const SixteenBitCase& c : cases) {
        SCOPED_TRACE(c.name);
        s = RecordingSurface();
        Load(s);
        s.TypeSpeed("100");  // no frame waits, so the long way is quick
        StandAt(c.east, c.from);
        const Control button = c.forward ? Control::Command4 : Control::Command5;
        int refused_after = -1;
        for (int i = 0; i < 40 && refused_after < 0; ++i) {
            const auto before = s.State();
            s.ClearLog();
            ASSERT_TRUE(s.Click(button));
            if (s.State().TrainX == before.TrainX) {
                refused_after = i;
                EXPECT_TRUE(s.Entries("seg").empty());
                EXPECT_TRUE(s.Entries("print").empty());
                EXPECT_EQ(s.State().Minutes, before.Minutes);
                EXPECT_TRUE(s.Enabled(button));
            } else {
                EXPECT_EQ(std::abs(s.State().TrainX - before.TrainX), 100);
                EXPECT_EQ(s.Text1(), NumberText(s.State().Minutes));
            }
        }
        EXPECT_GT(refused_after, 0);
    }
}

}  // namespace
}  // namespace hirei
