/*
 * Plays longer scenes of the 反比例 lesson and checks that the speed box, its list, the trains, the
 * clock, the table and the graph agree on the sign of x and on the time at Ｂ. Start types a number
 * as it stands and leaves the direction to its sign. Actions in the middle of a run are set up
 * with When first, because the click on start does not return until the train has stopped. The log
 * is not cleared between runs unless a test does it, so Logged answers for everything since the
 * last ClearLog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lesson/dispatch.h"
#include "lesson/moving.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::ControlName;
using testing::Load;
using testing::RecordingPort;

// The lists run by size without the sign, so the same place in both holds the same speed in
// opposite directions. The leading space stands where the minus would.
const std::vector<std::string> kEastList{" 1", " 2", " 3", " 4", " 5", " 6"};
const std::vector<std::string> kWestList{"-1", "-2", "-3", "-4", "-5", "-6"};

// The table's y row: the print of column x's time.
std::string CellPrint(int x, const std::string& text) {
    return "print " + std::to_string(66 + 72 * (x + 6)) + " 360 [" + text + "]";
}

// The 反比例 lesson at d = 12 with the table and the graph ticked, run by
// what a teacher types and clicks.
class InverseStory : public ::testing::Test {
protected:
    void SetUp() override {
        Load(s);
        s.SetCheck(Control::TableBox, 1);
        s.SetCheck(Control::GraphBox, 1);
        ASSERT_TRUE(s.Click(Control::InverseOption));
        s.ClearLog();
    }
    void Start(const std::string& typed) {
        s.TypeSpeed(typed);
        ASSERT_TRUE(s.Click(Control::StartButton));
    }
    bool Logged(const std::string& entry) const { return std::find(s.log.begin(), s.log.end(), entry) != s.log.end(); }
    std::vector<std::string> Clock() const { return s.Entries("clock "); }
    // The range is valid only if GraphDrawing returns a reference to one stored list. The begin
    // and end of two copies would not belong together.
    bool DotDrawn(const std::string& dot) const {
        return std::find(s.GraphDrawing().begin(), s.GraphDrawing().end(), dot) != s.GraphDrawing().end();
    }
    RecordingPort s;
};

// No option is clicked, so the minus alone has to turn everything west. 12 / -2 = -6, and the dot
// is at 196 - 2 * 28 = 140 and 280 + 6 * 14 = 364.
TEST_F(InverseStory, ANegativeTypedSpeedChoosesWestAndEveryPartShowsXNegative) {
    Start("-2");
    EXPECT_EQ(s.SelectedDirection(), Direction::West);
    EXPECT_EQ(s.DirectionLabel(), "西へ");
    EXPECT_EQ(s.SpeedList(), kWestList);
    EXPECT_EQ(s.SpeedText(), "-2");
    EXPECT_EQ(s.PictureLeft(Picture::WestTrain), -130) << "the westbound train ran";
    EXPECT_EQ(s.PictureTop(Picture::EastTrain), 600) << "the eastbound one is parked";
    EXPECT_TRUE(Logged(CellPrint(-2, "-6")));
    EXPECT_EQ(s.ClockText(), "-6");
    EXPECT_TRUE(DotDrawn("graph-dot 140 364 7 12")) << "(-2, -6)";
}

TEST_F(InverseStory, ChoosingADirectionGivesTheSpeedItsSignAndItsList) {
    ASSERT_TRUE(s.PickSpeed(" 3"));
    ASSERT_TRUE(s.Click(Control::WestOption));
    EXPECT_EQ(s.SpeedText(), "-3");
    EXPECT_EQ(s.SpeedList(), kWestList);
    // Types the box's own text back in, so the sign the option put there must be read as part of x
    // and not applied a second time.
    Start(s.SpeedText());
    EXPECT_TRUE(Logged(CellPrint(-3, "-4")));
    ASSERT_TRUE(s.Click(Control::EastOption));
    EXPECT_EQ(s.SpeedText(), " 3");
    EXPECT_EQ(s.SpeedList(), kEastList);
    // A typed speed off the list keeps its digits.
    s.TypeSpeed("2.5");
    ASSERT_TRUE(s.Click(Control::WestOption));
    EXPECT_EQ(s.SpeedText(), "-2.5");
    EXPECT_EQ(s.SpeedList(), kWestList);
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_TRUE(Logged("print 60 268 [x = -2.5 のとき y =]"));
}

// West is chosen first, so the typed 3 has something to turn back. The box then shows it as " 3",
// with the sign's place.
TEST_F(InverseStory, APositiveTypedSpeedChoosesEastAgain) {
    ASSERT_TRUE(s.Click(Control::WestOption));
    Start("3");
    EXPECT_EQ(s.SelectedDirection(), Direction::East);
    EXPECT_EQ(s.DirectionLabel(), "東へ");
    EXPECT_EQ(s.SpeedList(), kEastList);
    EXPECT_EQ(s.SpeedText(), " 3");
    EXPECT_TRUE(Logged(CellPrint(3, " 4")));
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 1000);
}

// The new number is read by the step, not when it is typed. The step then moves nothing forward:
// it puts the westbound train on its start at 977 with a blank clock.
TEST_F(InverseStory, AStepWithANumberOfTheOtherSignTurnsTheTrainRoundToItsStart) {
    s.When([&] { return s.ClockText() == " 1"; }, [&] { ASSERT_TRUE(s.Click(Control::StopButton)); });
    Start(" 3");
    s.TypeSpeed("-3");
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    EXPECT_EQ(s.SelectedDirection(), Direction::West);
    EXPECT_EQ(s.PictureLeft(Picture::WestTrain), 977);
    EXPECT_EQ(s.PictureTop(Picture::EastTrain), 600);
    EXPECT_EQ(s.ClockText(), "");
    EXPECT_FALSE(s.Enabled(Control::ForwardButton)) << "a new start, as after the option";
}

struct TimeAtB {
    const char* typed;
    const char* distance;
    const char* first_minute;
    const char* time;
};

// At -5 over 12 km, a minute is 166 2/3 pixels and Ｂ comes at -2.4. Minute -3 would have the front
// at 1000, but the train starts at 977, so the clock opens on a minute already begun. At 1 over
// -24 km, Ｂ comes before Ａ, at -24, and the count opens at -25.
TEST(InverseClock, CountsFromTheMinuteBeforeTheFirstOfAAndBAndStopsOnTheTablesTimeAtB) {
    for (const TimeAtB& c :
         {TimeAtB{"5", "12", "-1", " 2.4"}, TimeAtB{"-5", "12", "-3", "-2.4"}, TimeAtB{"7", "12", "-1", " 12/7"},
          TimeAtB{"0.3", "12", "-1", " 40"}, TimeAtB{"1", "-24", "-25", "-24"}, TimeAtB{"-1", "24", "-25", "-24"},
          TimeAtB{"6", "6", "-1", " 1"}}) {
        SCOPED_TRACE(std::string(c.typed) + " over " + c.distance);
        RecordingPort s;
        Load(s);
        s.SetCheck(Control::TableBox, 1);
        ASSERT_TRUE(s.Click(Control::InverseOption));
        ASSERT_TRUE(s.PickDistance(c.distance));
        s.TypeSpeed(c.typed);
        s.ClearLog();
        ASSERT_TRUE(s.Click(Control::StartButton));
        // Blank until the lesson's time.
        std::vector<std::string> clock = s.Entries("clock ");
        ASSERT_EQ(clock.front(), "clock []");
        std::erase(clock, "clock []");
        // With the blanks erased, front() and back() below need at least one entry left.
        ASSERT_FALSE(clock.empty());
        EXPECT_EQ(clock.front(), "clock [" + std::string(c.first_minute) + "]");
        EXPECT_EQ(clock.back(), "clock [" + std::string(c.time) + "]");
        EXPECT_EQ(s.ClockText(), c.time) << "stopped there to the run's end";
        // The table writes the same text.
        const auto prints = s.Entries("print ");
        // The text is looked for at any place, because 7 and 0.3 have no column of their own.
        EXPECT_TRUE(std::any_of(prints.begin(), prints.end(),
                                [&](const std::string& p) { return p.ends_with("[" + std::string(c.time) + "]"); }));
    }
}

TEST_F(InverseStory, BIsAStopOfTheStepsBothWays) {
    // 5 km a minute: Ｂ at 2.4, after the whole minutes 2 and before 3.
    s.When([&] { return s.ClockText() == " 0"; }, [&] { ASSERT_TRUE(s.Click(Control::StopButton)); });
    Start(" 5");
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(s.Click(Control::ForwardButton));
        shown.push_back(s.ClockText());
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(s.Click(Control::BackButton));
        shown.push_back(s.ClockText());
    }
    // Going back from 3 must meet 2.4 again and not jump to 2.
    EXPECT_EQ(shown, (std::vector<std::string>{" 1", " 2", " 2.4", " 3", " 2.4", " 2", " 1"}));
}

TEST_F(InverseStory, ACoveredTimeKeepsTheClockCoveredUntilItsCardLifts) {
    ASSERT_TRUE(s.Click(Control::HideBox));
    Start(" 3");
    EXPECT_EQ(s.ClockText(), "？");
    EXPECT_FALSE(Logged("clock [ 4]")) << "not even for a frame";
    // The cover falls only on the time at Ｂ, 12 / 3 = 4.
    EXPECT_TRUE(Logged("clock [ 3]")) << "the minutes before Ｂ are no answer";
    ASSERT_TRUE(LiftNextCard(s.lesson));
    EXPECT_EQ(s.ClockText(), " 4");

    // Lifted by a click on the card in the middle of the run, as it leaves.
    s.When([&] { return s.ClockText() == "？" && s.PictureLeft(Picture::EastTrain) > 900; },
           [&] { ASSERT_TRUE(s.ClickStage(650, 370)); });
    // The card of x = 2 reaches from 642 to 669, so the click at 650 hits it. A picture past 900
    // is well beyond the 777 at which Ｂ is reached, so the card is already there when the hook
    // acts.
    Start(" 2");
    EXPECT_EQ(s.ClockText(), " 6");

    // Unticking the hide box lifts every card, the clock's with them.
    Start(" 4");
    ASSERT_EQ(s.ClockText(), "？");
    ASSERT_TRUE(s.Click(Control::HideBox));
    EXPECT_EQ(s.ClockText(), " 3");
}

// There is no column for 1000, so its time goes into row 268. The label is written even under
// cover, and only the value waits for the lift: 12 / 1000 = 0.012. The next run takes both away,
// and with them anything to lift there.
TEST_F(InverseStory, TheNoteOfARunWithoutAColumnGoesWithTheNextRun) {
    s.SetCheck(Control::HideBox, 1);
    ASSERT_TRUE(s.Click(Control::ResetButton));
    Start("1000");
    ASSERT_TRUE(Logged("print 60 268 [x = 1000 のとき y =]"));
    ASSERT_TRUE(LiftNextCard(s.lesson));
    EXPECT_TRUE(Logged("print 316.5 268 [ 0.012]"));
    s.ClearLog();
    Start("3");
    // The row under the line is painted white and nothing written there.
    EXPECT_TRUE(Logged("seg 0 268 1000 0 15"));
    EXPECT_TRUE(std::none_of(s.log.begin(), s.log.end(), [](const std::string& e) {
        return e.starts_with("print ") && e.find(" 268 [") != e.npos;
    }));
    // Only the new run's card is left to lift.
    ASSERT_TRUE(LiftNextCard(s.lesson));
    EXPECT_TRUE(Logged(CellPrint(3, " 4")));
    EXPECT_FALSE(LiftNextCard(s.lesson));
}

// A refused pick must leave no trace: the list shows 12 again, Ｂ stays at 900, and the time
// recorded is 12 / 1.
TEST_F(InverseStory, ADistancePickedWhileARunHasLockedTheListShowsTheLessonsDistanceAgain) {
    // The fake's list takes the pick before it reports it, as a browser's does.
    s.When([&] { return s.PictureLeft(Picture::EastTrain) == 200; },
           [&] {
               EXPECT_FALSE(s.PickDistance("-6"));
               EXPECT_EQ(s.DistanceText(), "12");
           });
    Start(" 1");
    EXPECT_EQ(s.DistanceText(), "12");
    EXPECT_EQ(s.PointB(), 900);
    EXPECT_TRUE(Logged(CellPrint(1, " 12")));
}

struct LockCase {
    Subject subject;
    Control action;
};

TEST(LessonOptions, AreLockedWhileARunOrAStepMovesTheTrainInBothLessons) {
    for (const LockCase& c :
         {LockCase{Subject::Proportion, Control::StartButton}, LockCase{Subject::Inverse, Control::StartButton},
          LockCase{Subject::Proportion, Control::ForwardButton}, LockCase{Subject::Inverse, Control::BackButton}}) {
        SCOPED_TRACE(std::string(c.subject == Subject::Inverse ? "反比例 " : "比例 ") + ControlName(c.action));
        RecordingPort s;
        // The 比例 lesson's stop waits for a board.
        s.SetCheck(Control::NumberLineBox, 1);
        Load(s);
        if (c.subject == Subject::Inverse) ASSERT_TRUE(s.Click(Control::InverseOption));
        // A step needs a train stopped on its way, so a run is stopped at 450 first. The hook on
        // TrainMoving is set only after that run, so that it catches the step's movement and not
        // the run's.
        if (c.action != Control::StartButton) {
            s.When([&] { return s.PictureLeft(Picture::EastTrain) == 450; },
                   [&] { ASSERT_TRUE(s.Click(Control::StopButton)); });
            ASSERT_TRUE(s.Click(Control::StartButton));
        }
        // Shows that the hook really ran. If the train never moved, the expectations inside it
        // would be skipped and the test would pass without checking the lock.
        bool checked = false;
        s.When([&] { return TrainMoving(s.lesson.state); },
               [&] {
                   checked = true;
                   EXPECT_FALSE(s.Enabled(Control::ProportionOption));
                   EXPECT_FALSE(s.Enabled(Control::InverseOption));
                   EXPECT_FALSE(PressControl(s.lesson, Control::InverseOption)) << "the key H";
               });
        ASSERT_TRUE(s.Click(c.action));
        EXPECT_TRUE(checked);
        EXPECT_TRUE(s.Enabled(Control::ProportionOption));
        EXPECT_TRUE(s.Enabled(Control::InverseOption));
        // The key pressed during the movement must not take effect afterwards either.
        EXPECT_EQ(s.ShownSubject(), c.subject);
    }
}

}  // namespace
}  // namespace hirei
