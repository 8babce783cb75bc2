/*
 * Checks the 反比例 lesson, where a train running at x km a minute reaches Ｂ, d km from Ａ, at y = d /
 * x minutes. The tests set the distance, speed and direction through a recording port, run or step
 * the train, and compare the texts the port recorded for the clock, table, number line and graph.
 * The click on start returns only when the run has ended, so whatever must happen or be checked on
 * the way is registered with When before it. The last tests cover the change between the two
 * lessons and the text of a quotient by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "lesson/dispatch.h"
#include "lesson/keys.h"
#include "scene/quotient_text.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::Marks;
using testing::RecordingPort;

// The table's y row: the print of column x's time.
std::string CellPrint(int x, const std::string& text) {
    // For x = 3 this is 66 + 72 * 9 = 714. Entries are compared whole, so the text must bring its
    // own leading space or minus.
    return "print " + std::to_string(66 + 72 * (x + 6)) + " 360 [" + text + "]";
}

class InverseLesson : public ::testing::Test {
protected:
    void SetUp() override {
        Load(s);
        s.SetCheck(Control::TableBox, 1);
        s.SetCheck(Control::NumberLineBox, 1);
        ASSERT_TRUE(s.Click(Control::InverseOption));
    }
    // The speed box holds x with its sign: westbound speeds go in negative.
    void Run(const std::string& speed, Direction d) {
        // For the west " 3" becomes "-3": the spaces go before the minus is put on. The speed must
        // hold something besides spaces, or substr throws.
        s.Click(d == Direction::East ? Control::EastOption : Control::WestOption);
        s.TypeSpeed(d == Direction::East ? speed : "-" + speed.substr(speed.find_first_not_of(' ')));
        // Cleared after the option and the speed are set, so that the log holds the run alone.
        s.ClearLog();
        ASSERT_TRUE(s.Click(Control::StartButton));
    }
    bool Logged(const std::string& entry) const { return std::find(s.log.begin(), s.log.end(), entry) != s.log.end(); }
    // The large dots drawn on the pane since it was last cleared.
    std::vector<std::string> Dots() const {
        std::vector<std::string> out;
        for (const std::string& e : s.GraphDrawing()) {
            if (e.rfind("graph-dot ", 0) == 0) out.push_back(e);
        }
        return out;
    }
    // The pieces of the curve are told from the pane's other lines by their ending, " 2 12".
    std::vector<std::string> CurveLines() const {
        std::vector<std::string> out;
        for (const std::string& e : s.GraphDrawing()) {
            if (e.rfind("graph-line ", 0) == 0 && e.size() > 5 && e.compare(e.size() - 5, 5, " 2 12") == 0) {
                out.push_back(e);
            }
        }
        return out;
    }
    RecordingPort s;
};

// A westbound x is negative, so y = d / x is negative when either the distance or the direction is
// turned, and positive again when both are: -12 km at -3 gives 4.
struct TimeCase {
    const char* distance;
    Direction direction;
    int sign;  // of y, against the eastbound times at d = 12
};

TEST(InverseTimes, EveryListSpeedRecordsItsTimeInItsColumnForBothDirectionsAndSigns) {
    const char* east_times[] = {" 12", " 6", " 4", " 3", " 2.4", " 2"};
    for (const TimeCase& c : {TimeCase{"12", Direction::East, 1}, TimeCase{"12", Direction::West, -1},
                              TimeCase{"-12", Direction::East, -1}, TimeCase{"-12", Direction::West, 1}}) {
        RecordingPort s;
        Load(s);
        s.SetCheck(Control::TableBox, 1);
        ASSERT_TRUE(s.Click(Control::InverseOption));
        ASSERT_TRUE(s.PickDistance(c.distance));
        if (c.direction == Direction::West) {
            ASSERT_TRUE(s.Click(Control::WestOption));
        }
        for (int speed = 1; speed <= 6; ++speed) {
            SCOPED_TRACE(std::string(c.distance) + " km, speed " + std::to_string(speed));
            const int x = c.direction == Direction::East ? speed : -speed;
            // The list's texts keep a place for the sign: " 3" eastbound, "-3" westbound.
            ASSERT_TRUE(s.PickSpeed((x > 0 ? " " : "") + std::to_string(x)));
            s.ClearLog();
            ASSERT_TRUE(s.Click(Control::StartButton));
            std::string y = east_times[speed - 1];
            // Only the sign's place changes: " 2.4" becomes "-2.4".
            if (c.sign < 0) y[0] = '-';
            const auto prints = s.Entries("print ");
            EXPECT_EQ(std::count(prints.begin(), prints.end(), CellPrint(x, y)), 1);
            EXPECT_EQ(prints.size(), 1u) << "a run prints its one cell and nothing else";
        }
    }
}

TEST_F(InverseLesson, TheTableHeadsItsThirteenColumnsAndMarksZeroWithACross) {
    std::vector<std::string> expected = {"print 15 310 [χ]", "print 22 355 [ｙ]"};
    for (int x = -6; x <= 6; ++x) {
        const std::string head = (x < 0 ? "-" : " ") + std::to_string(std::abs(x));
        expected.push_back("print " + std::to_string(66 + 72 * (x + 6)) + " 310 [" + head + "]");
        // The lists are compared in order, so the cross has to come right after the head of column
        // 0.
        if (x == 0) expected.push_back(CellPrint(0, "×"));
    }
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::ResetButton));
    EXPECT_EQ(s.Entries("print "), expected);
}

// The eastbound train's front is 123 pixels right of its picture's left edge. Left 377 therefore
// puts it on Ａ at 500, and left 777 on Ｂ at 900. The hooks look one pixel before each point and on
// it, so a clock or a table entry that is a frame early or late fails.
TEST_F(InverseLesson, TheClockCountsWholeMinutesFromAAndStopsAsTheFrontPassesB) {
    // At 3 km a minute and 12 km, a minute is 100 pixels: Ａ at 500, Ｂ at 900.
    // The lesson's time starts a minute before Ａ.
    s.When([&] { return s.PictureLeft(Picture::EastTrain) == 376; }, [&] { EXPECT_EQ(s.ClockText(), "-1"); });
    s.When([&] { return s.PictureLeft(Picture::EastTrain) == 377; }, [&] { EXPECT_EQ(s.ClockText(), " 0"); });
    s.When([&] { return s.PictureLeft(Picture::EastTrain) == 776; },
           [&] {
               EXPECT_EQ(s.ClockText(), " 3");
               EXPECT_FALSE(Logged(CellPrint(3, " 4")));
           });
    s.When([&] { return s.PictureLeft(Picture::EastTrain) == 777; },
           [&] {
               EXPECT_EQ(s.ClockText(), " 4");
               EXPECT_TRUE(Logged(CellPrint(3, " 4")));
           });
    Run(" 3", Direction::East);
    // The entry before this one is the blank clock of the way in.
    EXPECT_EQ(s.Entries("clock ").at(1), "clock [-1]");
    EXPECT_EQ(s.Entries("clock ").back(), "clock [ 4]");
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 1000);
}

// Frames in a row at one pace.
struct PaceStretch {
    double frame_ms;
    std::size_t frames;
    // This compares frame_ms exactly. The paces expected below, such as 7.5, have exact binary
    // forms, and a new case should have one too.
    bool operator==(const PaceStretch&) const = default;
};

struct PaceCase {
    const char* speed;
    const char* distance;
    // The frames of a case add up to 1100, one for each pixel from -100 to 1000.
    std::vector<PaceStretch> stretches;
};

// At 4 km a minute over 12 km, a minute is 4 * 400 / 12 = 133 1/3 pixels, so one second a minute
// makes 7.5 ms a frame. The slow stretch is that minute and the 400 pixels from Ａ to Ｂ, 533
// frames. At 6 over -24 km, Ｂ comes at -4, and minute -5 would put the front at pixel 0. The train
// starts with its front at 23, already past that, so there is no quick way in.
TEST(InversePace, TheLessonsTimeIsOnePixelAFrameAtOneSecondAMinuteAndTheWayInAndOutIsQuick) {
    // The waits after the run's first frame, one a pixel from -100 to 1000:
    // quick up to the whole minute a minute or more before the first of Ａ
    // and Ｂ, at the lesson's pace from there to the later of them, and
    // quick again to the end.
    for (const PaceCase& c :
         {PaceCase{" 1", "12", {{2, 443}, {30, 433}, {2, 224}}}, PaceCase{" 4", "12", {{2, 343}, {7.5, 533}, {2, 224}}},
          PaceCase{" 5", "18", {{2, 365}, {9, 511}, {2, 224}}}, PaceCase{" 6", "-24", {{10, 476}, {2, 624}}}}) {
        SCOPED_TRACE(std::string(c.speed) + " at " + c.distance);
        RecordingPort s;
        Load(s);
        ASSERT_TRUE(s.Click(Control::InverseOption));
        ASSERT_TRUE(s.PickDistance(c.distance));
        ASSERT_TRUE(s.PickSpeed(c.speed));
        // Drops the deadlines noted before the run, so that index 0 is the run's first frame.
        s.block_deadlines.clear();
        ASSERT_TRUE(s.Click(Control::StartButton));
        ASSERT_GE(s.block_deadlines.size(), 1101u);
        std::vector<PaceStretch> stretches;
        for (std::size_t i = 1; i < 1101; ++i) {
            const double ms = s.block_deadlines[i] - s.block_deadlines[i - 1];
            // Differences of doubles carry rounding, so waits within 1e-9 of each other count as
            // one stretch.
            if (stretches.empty() || std::abs(stretches.back().frame_ms - ms) > 1e-9) stretches.push_back({ms, 0});
            ++stretches.back().frames;
        }
        EXPECT_EQ(stretches, c.stretches);
    }
}

TEST_F(InverseLesson, TypedSpeedsOutsideTheColumnsAreNamedUnderTheNumberLine) {
    Run(".5", Direction::East);
    EXPECT_TRUE(Logged("print 60 268 [x = 0.5 のとき y =]"));
    EXPECT_TRUE(Logged("print 303 268 [ 24]"));
    Run("7", Direction::East);
    EXPECT_TRUE(Logged("print 60 268 [x = 7 のとき y =]"));
    EXPECT_TRUE(Logged("print 276 268 [ 12/7]"));
    Run("2.5", Direction::West);
    EXPECT_TRUE(Logged("print 60 268 [x = -2.5 のとき y =]"));
    EXPECT_TRUE(Logged("print 316.5 268 [ -4.8]"));
}

// Run chooses the east option here and types -2, so the sign in the box must win over the option.
TEST_F(InverseLesson, ANegativeTypedSpeedRunsTheOtherWay) {
    Run("-2", Direction::East);
    EXPECT_TRUE(Logged(CellPrint(-2, "-6")));
    EXPECT_EQ(s.PictureLeft(Picture::WestTrain), -130);
    // The eastbound train is only parked.
    EXPECT_EQ(s.Entries("left EastTrain"), (std::vector<std::string>{"left EastTrain -100"}));
    EXPECT_EQ(s.PictureTop(Picture::EastTrain), 600);
}

// Column 0 exists but has no y, so its cross is printed once and no note is written under the
// line. The clock is only blanked, and the start button must stay usable.
TEST_F(InverseLesson, ASpeedOfZeroLeavesTheTrainStandingAndRecordsNothing) {
    Run("0", Direction::East);
    EXPECT_EQ(s.Entries("left EastTrain"), (std::vector<std::string>{"left EastTrain -100"}));
    EXPECT_EQ(s.Entries("clock "), (std::vector<std::string>{"clock []"}));
    const auto prints = s.Entries("print ");
    EXPECT_EQ(std::count(prints.begin(), prints.end(), CellPrint(0, "×")), 1);
    EXPECT_FALSE(Logged("print 60 268 [x = 0 のとき y =]"));
    EXPECT_TRUE(s.Enabled(Control::StartButton));
}

// The front's place is rounded up to a whole pixel: minute -1 is 500 - 166 2/3 = 333 1/3, checked
// as 334, and minute -2 is 166 2/3, checked as 167. Taking off 123 turns the front's place into
// the picture's left edge.
TEST_F(InverseLesson, StepsGoByWholeMinutesBeforeAAndAStepAcrossBRecordsTheTime) {
    // At 5 km a minute a minute is 166 2/3 pixels and Ｂ comes at 2.4.
    s.When([&] { return s.ClockText() == "-1"; }, [&] { ASSERT_TRUE(s.Click(Control::StopButton)); });
    Run(" 5", Direction::East);
    EXPECT_EQ(s.ClockText(), "-1");
    ASSERT_TRUE(s.Click(Control::BackButton));
    EXPECT_EQ(s.ClockText(), "-2");
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    EXPECT_EQ(s.ClockText(), "-1");
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 334 - 123);
    ASSERT_TRUE(s.Click(Control::BackButton));
    EXPECT_EQ(s.ClockText(), "-2");
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 167 - 123);
    for (const char* minutes : {"-1", " 0", " 1", " 2"}) {
        ASSERT_TRUE(s.Click(Control::ForwardButton));
        EXPECT_EQ(s.ClockText(), minutes);
    }
    // At minute 2 the front is at 833 1/3, still short of Ｂ at 900.
    EXPECT_FALSE(Logged(CellPrint(5, " 2.4")));
    // Ｂ is a stop of its own.
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    EXPECT_EQ(s.ClockText(), " 2.4");
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 900 - 123);
    EXPECT_TRUE(Logged(CellPrint(5, " 2.4")));
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    EXPECT_EQ(s.ClockText(), " 3");
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 1000 - 123);
}

// The westbound train's front is the left edge of its picture, so no 123 is taken off. At x = -3 a
// minute is 100 pixels, so the step from -4 to -3 goes from 900 to 800.
TEST_F(InverseLesson, WestboundStepsCountDownToAFromTheEast) {
    // Ｂ comes first, at -4.
    s.When([&] { return s.ClockText() == "-5"; }, [&] { ASSERT_TRUE(s.Click(Control::StopButton)); });
    Run(" 3", Direction::West);
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    EXPECT_EQ(s.ClockText(), "-4");
    EXPECT_EQ(s.PictureLeft(Picture::WestTrain), 900);
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    EXPECT_EQ(s.ClockText(), "-3");
    EXPECT_EQ(s.PictureLeft(Picture::WestTrain), 800);
}

// The axes cross at (196, 280). A unit of x is 28 pixels, and so is a y step of 2 minutes, which
// makes 14 pixels a minute. (1, 12) is then at 196 + 28 = 224 and 280 - 168 = 112.
TEST_F(InverseLesson, TheGraphDotsEachRunOnYEqualsDOverXAndWritesTheFormulaOnceTwoStand) {
    s.SetCheck(Control::GraphBox, 1);
    ASSERT_TRUE(s.Click(Control::ResetButton));
    Run(" 1", Direction::East);
    EXPECT_EQ(Dots(), (std::vector<std::string>{"graph-dot 224 112 7 12"}));
    EXPECT_EQ(s.GraphDescription(), "");
    for (const char* speed : {" 2", " 3", " 4", " 6"}) Run(speed, Direction::East);
    EXPECT_EQ(Dots(),
              (std::vector<std::string>{"graph-dot 224 112 7 12", "graph-dot 252 196 7 12", "graph-dot 280 224 7 12",
                                        "graph-dot 308 238 7 12", "graph-dot 364 252 7 12"}));
    const auto& drawing = s.GraphDrawing();
    EXPECT_NE(std::find(drawing.begin(), drawing.end(), "graph-text 12 40 28 left [y = 12/x]"), drawing.end());
    EXPECT_NE(std::find(drawing.begin(), drawing.end(), "graph-text 188 112 28 right [12]"), drawing.end())
        << "six steps of 2 minutes reach 12";
    EXPECT_EQ(s.GraphDescription(), "y = 12/x");
    Run(" 3", Direction::West);
    // The dots are in order of x, so the one at -3 comes to the front although it ran last.
    EXPECT_EQ(Dots().front(), "graph-dot 112 336 7 12") << "(-3, -4), in the third quadrant";
}

// Ｂ is now 400 pixels west of Ａ, at 500 - 400 = 100. The dots are (-2, 6) and then (3, -4), in
// order of x.
TEST_F(InverseLesson, ANegativeDistanceDotsTheSecondAndFourthQuadrants) {
    s.SetCheck(Control::GraphBox, 1);
    ASSERT_TRUE(s.PickDistance("-12"));
    EXPECT_EQ(s.PointB(), 100);
    Run(" 3", Direction::East);
    Run(" 2", Direction::West);
    EXPECT_EQ(Dots(), (std::vector<std::string>{"graph-dot 140 196 7 12", "graph-dot 280 336 7 12"}));
    // The formula has the long minus sign −, while the table's texts have the plain hyphen. The
    // comparison tells them apart.
    EXPECT_EQ(s.GraphDescription(), "y = −12/x");
}

TEST_F(InverseLesson, ALongTimeRaisesTheYStep) {
    s.SetCheck(Control::GraphBox, 1);
    Run(".5", Direction::East);
    EXPECT_EQ(Dots(), (std::vector<std::string>{"graph-dot 210 145.6 7 12"})) << "24 minutes on steps of 5";
}

// The curve needs no run, only its box and the graph: nothing is started here.
TEST_F(InverseLesson, TheCurveBoxDrawsBothBranchesFromThePlanesEdgeNeverAcrossTheYAxis) {
    ASSERT_TRUE(s.Click(Control::GraphBox));
    ASSERT_TRUE(s.GraphShown());
    ASSERT_TRUE(CurveLines().empty()) << "the curve waits for its box";
    ASSERT_TRUE(s.Click(Control::CurveBox));
    const std::vector<std::string> lines = CurveLines();
    int right = 0, left = 0;
    for (const std::string& e : lines) {
        float x, y, dx, dy;
        ASSERT_EQ(std::sscanf(e.c_str(), "graph-line %f %f %f %f", &x, &y, &dx, &dy), 4);
        // Both ends of a piece must be on one side of the y axis at 196. A piece joining the two
        // branches would have an end on either side.
        ASSERT_TRUE((x > 196 && x + dx > 196) || (x < 196 && x + dx < 196)) << e;
        // The plane reaches from 112, where y = 12, to 448, where y = -12. The extra 0.1 leaves
        // room for rounding.
        ASSERT_GE(y, 111.9f);
        ASSERT_LE(y + dy, 448.1f);
        // Smooth: no piece jumps.
        ASSERT_LT(dx * dx + dy * dy, 8.0f * 8.0f) << e;
        (x > 196 ? right : left)++;
    }
    EXPECT_GT(right, 50);
    // The branches mirror each other through the origin, so they must have the same number of
    // pieces.
    EXPECT_EQ(left, right);
    EXPECT_EQ(lines.front().rfind("graph-line 224 112 ", 0), 0u) << "the right branch starts at (1, 12)";
    ASSERT_TRUE(s.Click(Control::ResetButton));
    EXPECT_EQ(s.CheckValue(Control::CurveBox), 0);
    EXPECT_TRUE(CurveLines().empty()) << "a reset takes the curve away with the runs";
}

// The 6 is 12 / 2. Once 18 km is picked, neither the old 6 nor 18 / 2 = 9 may be printed, so the
// runs are dropped and not worked out again. Ｂ stays at 900 because the scale follows the
// distance: the same 400 pixels now stand for 18 km.
TEST_F(InverseLesson, ANewSpeedOrDirectionKeepsTheRunsAndAResetOrANewDistanceClearsThem) {
    Run(" 2", Direction::East);
    s.ClearLog();
    ASSERT_TRUE(s.PickSpeed(" 3"));
    EXPECT_TRUE(Logged(CellPrint(2, " 6")));
    EXPECT_TRUE(Logged("left EastTrain -100"));
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::WestOption));
    EXPECT_TRUE(Logged(CellPrint(2, " 6")));
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::ResetButton));
    EXPECT_FALSE(Logged(CellPrint(2, " 6")));
    Run(" 2", Direction::East);
    s.ClearLog();
    ASSERT_TRUE(s.PickDistance("18"));
    EXPECT_FALSE(Logged(CellPrint(2, " 6")));
    EXPECT_FALSE(Logged(CellPrint(2, " 9")));
    EXPECT_TRUE(Logged("point-b 900"));
}

// The front reaches Ｂ with the picture at 777, so a pick at 200 comes well before the time is
// recorded.
TEST_F(InverseLesson, ASpeedPickedInTheMiddleOfARunEndsItAndPutsTheTrainBack) {
    s.When([&] { return s.PictureLeft(Picture::EastTrain) == 200; }, [&] { ASSERT_TRUE(s.PickSpeed(" 4")); });
    Run(" 2", Direction::East);
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), -100);
    EXPECT_EQ(s.ClockText(), "");
    EXPECT_FALSE(Logged(CellPrint(2, " 6"))) << "the run did not reach Ｂ";
    EXPECT_TRUE(s.Enabled(Control::StartButton));
}

TEST_F(InverseLesson, TheNumberLineTicksEveryKmAndNamesAThirdOfTheWayToB) {
    // Each click turns the box over, so the first one unticks it and the second ticks it again.
    // Only the repaint of the second is read.
    s.SetCheck(Control::ValuesBox, 1);
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::ValuesBox));
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::ValuesBox));
    const auto prints = s.Entries("print ");
    // This has to stop the test when there are too few entries, or begin() + 7 would go past the
    // end.
    ASSERT_GE(prints.size(), 7u);
    const std::vector<std::string> km(prints.begin(), prints.begin() + 7);
    EXPECT_EQ(km, (std::vector<std::string>{"print 85 235 [-12km]", "print 218 235 [-8km]", "print 352 235 [-4km]",
                                            "print 493 235 [0km]", "print 618 235 [ 4km]", "print 752 235 [ 8km]",
                                            "print 885 235 [ 12km]"}));
    // 1 km is 400 / 12 = 33 1/3 pixels, which puts the first tick east of Ａ at 533. Its 10 pixels
    // are half the height of the tick at Ｂ.
    EXPECT_TRUE(Logged("seg 533 210 0 10 0")) << "1 km";
    EXPECT_TRUE(Logged("seg 900 210 0 20 0")) << "Ｂ";
}

// The log of one 比例 run is kept from before the visit to the other lesson. The same click
// afterwards must give the same log, entry by entry, so any state the visit leaves behind shows as
// a difference.
TEST(Subjects, SwitchingBothWaysResetsAndLeavesTheProportionLessonAsItWas) {
    RecordingPort s;
    Load(s);
    s.SetCheck(Control::NumberLineBox, 1);
    s.SetCheck(Control::TableBox, 1);
    s.SetCheck(Control::ValuesBox, 1);
    s.SetCheck(Control::GraphBox, 1);
    // The run kept for comparison has to start from a reset lesson, since switching back resets it
    // as well.
    ASSERT_TRUE(s.Click(Control::ResetButton));
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::StartButton));
    const std::vector<std::string> before = s.log;

    ASSERT_TRUE(s.Click(Control::InverseOption));
    EXPECT_EQ(s.ShownSubject(), Subject::Inverse);
    EXPECT_EQ(s.SpeedText(), " 1");
    EXPECT_EQ(s.ClockText(), "");
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), -100);
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_EQ(s.GraphDescription(), "");
    // A second run at the same speed lands on the same point, so the formula still waits for a
    // different x.
    ASSERT_TRUE(s.Click(Control::StartButton));
    ASSERT_TRUE(s.PickSpeed(" 2"));
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_EQ(s.GraphDescription(), "y = 12/x");

    ASSERT_TRUE(s.Click(Control::ProportionOption));
    EXPECT_EQ(s.ShownSubject(), Subject::Proportion);
    EXPECT_EQ(s.SpeedText(), " 2");
    EXPECT_EQ(s.GraphDescription(), "");
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_EQ(s.log, before);

    ASSERT_TRUE(s.Click(Control::InverseOption));
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), CellPrint(1, " 12")), 0) << "a visit starts afresh";
}

// The key's command is InverseOption in either lesson. PressControl turns to the lesson not shown,
// so pressing it twice comes back to 比例.
TEST(Subjects, TheKeySwitchesToTheOtherLessonAndASwitchInTheMiddleOfARunWaits) {
    EXPECT_EQ(CommandForKey("h", false, KeyFocus::Button), KeyCommand(Control::InverseOption));
    EXPECT_FALSE(CommandForKey("h", false, KeyFocus::SpeedText)) << "typed into the speed box";
    RecordingPort s;
    Load(s);
    ASSERT_TRUE(PressControl(s.lesson, Control::InverseOption));
    EXPECT_EQ(s.ShownSubject(), Subject::Inverse);
    EXPECT_EQ(s.CheckValue(Control::InverseOption), 1);
    ASSERT_TRUE(PressControl(s.lesson, Control::InverseOption));
    EXPECT_EQ(s.ShownSubject(), Subject::Proportion);
    EXPECT_EQ(s.CheckValue(Control::ProportionOption), 1);

    // The options are locked for the run.
    s.When([&] { return s.PictureLeft(Picture::EastTrain) == 200; },
           [&] {
               EXPECT_FALSE(s.Click(Control::InverseOption));
               EXPECT_FALSE(PressControl(s.lesson, Control::InverseOption));
           });
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_TRUE(s.Enabled(Control::InverseOption));
    EXPECT_EQ(s.ShownSubject(), Subject::Proportion);
    EXPECT_EQ(s.CheckValue(Control::ProportionOption), 1);
    EXPECT_EQ(s.CheckValue(Control::InverseOption), 0);
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 1000) << "the run went on to its end";
}

struct QuotientCase {
    double d, x;
    const char* text;
};

// A quotient ends as a decimal when its reduced denominator has no prime factors but 2 and 5.
// Otherwise it stays a fraction of whole numbers: -12 / 0.7 becomes -120/7, and 6 / 9 becomes 2/3.
// Positive results keep a space in the sign's place.
TEST(QuotientText, PrintsEndingDecimalsAsTheBoardDoesAndOthersAsReducedFractions) {
    for (const QuotientCase& c :
         {QuotientCase{12, 5, " 2.4"}, QuotientCase{-12, 8, "-1.5"}, QuotientCase{12, -2.5, "-4.8"},
          QuotientCase{18, 4, " 4.5"}, QuotientCase{12, 0.5, " 24"}, QuotientCase{12, 7, " 12/7"},
          QuotientCase{-12, 0.7, "-120/7"}, QuotientCase{6, 9, " 2/3"}, QuotientCase{24, -1, "-24"}}) {
        EXPECT_EQ(QuotientText(c.d, c.x), c.text) << c.d << " / " << c.x;
    }
}

}  // namespace
}  // namespace hirei
