/*
 * Runs the lesson's handlers against a RecordingPort, whose log keeps drawing, picture moves,
 * label changes and button changes as lines of text in the order they happened. Open or Load
 * brings the lesson up, clicks and speed picks drive it, and the tests then compare the log, or
 * what Outline and Marks make of it, with the sequence they expect. Since a reset waits in the
 * middle of its work, some tests also hook into that wait and click another control there, so one
 * handler runs inside another.
 */
#include "lesson/settings_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::Marks;
using testing::ProgramEnded;
using testing::RecordingPort;

// The log without the band clears and the pump passes, each beam drawn or
// erased as one word with its anchor.
std::vector<std::string> Outline(const RecordingPort& s) {
    std::vector<std::string> out;
    for (const std::string& e : s.log) {
        if (e.rfind("pump", 0) == 0) continue;
        float x = 0, y = 0, dx = 0, dy = 0;
        int colour = 0;
        if (std::sscanf(e.c_str(), "seg %f %f %f %f %d", &x, &y, &dx, &dy, &colour) == 5) {
            // A beam is told from other lines by its horizontal reach alone, about 24 either way;
            // the margin of 1 absorbs rounding in the printed number.
            const bool ray = std::abs(dx) >= 23 && std::abs(dx) <= 25;
            if (ray) {
                // Colour 14 is a lit beam and any other colour an erased one. The cast drops
                // fractions, so an anchor compares as whole numbers.
                const std::string word = std::string(colour == 14 ? "beam " : "unbeam ") +
                                         std::to_string(static_cast<int>(x)) + " " +
                                         std::to_string(static_cast<int>(y));
                // Rays from one anchor in one colour come one after another, so dropping a repeat
                // of the last word leaves one word per beam.
                if (out.empty() || out.back() != word) out.push_back(word);
            } else if (e == "seg 0 210 1000 0 15") {
                out.push_back("erase-board");
            } else if (colour != 15) {
                // Other segments in colour 15 are erasures and are left out; only the one
                // full-width line tested above is kept, as the sign that the board was cleared.
                out.push_back(e);
            }
            continue;
        }
        out.push_back(e);
    }
    return out;
}

TEST(Startup, SetsTheTitleThenResetsTheSceneEastbound) {
    RecordingPort s;
    Open(s.lesson);
    EXPECT_EQ(Outline(s),
              (std::vector<std::string>{"title [62 比例と反比例 (by t.Varno)]",
                                        "unbeam 741 175",  // where the layout put EastTrain
                                        "left WestTrain 977", "top WestTrain 600", "left EastTrain -100",
                                        "top EastTrain 136", "beam 25 175", "erase-board", "clock []",
                                        "disable StopButton", "disable ForwardButton", "disable BackButton"}));
    EXPECT_EQ(s.ClockText(), "");
    EXPECT_EQ(s.Focus(), Control::ResetButton);
    // The reset waited one frame at the initial speed.
    EXPECT_GE(s.NowMs(), 1010);
}

TEST(ResetScene, RedrawsAxisAndFrameForTheTickedBoxesOnly) {
    RecordingPort s;
    Load(s);
    s.SetCheck(Control::TableBox, 1);
    ResetScene(s.lesson);
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"seg 5 350 990 0 0", "seg 50 310 0 80 0", "print 15 310 [χ]",
                                                  "print 22 355 [ｙ]"}));
    // Without this the marks of the first reset would still be in the log and the second
    // comparison would fail.
    s.ClearLog();
    s.SetCheck(Control::NumberLineBox, 1);
    s.SetCheck(Control::TableBox, 0);
    ResetScene(s.lesson);
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"seg 0 220 1000 0 0"}));
}

TEST(ChooseDirection, WestErasesTheEastBeamThenPutsTheWestTrainOnTheTrack) {
    RecordingPort s;
    Load(s);
    ASSERT_TRUE(s.Click(Control::WestOption));
    // A beam's anchor follows its picture: the west train at 977, 600 has it at 975, 639, and at
    // 977, 136 it has it at 975, 175. Both beams are therefore erased before either picture moves.
    EXPECT_EQ(Outline(s),
              (std::vector<std::string>{"click WestOption", "direction-label [西へ]", "unbeam 25 175", "unbeam 975 639",
                                        "left EastTrain -100", "top EastTrain 600", "left WestTrain 977",
                                        "top WestTrain 136", "beam 975 175", "erase-board", "clock []",
                                        "disable StopButton", "disable ForwardButton", "disable BackButton"}));
    EXPECT_EQ(s.DirectionLabel(), "西へ");
    ASSERT_TRUE(s.Click(Control::EastOption));
    EXPECT_EQ(s.DirectionLabel(), "東へ");
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), -100);
    // Each train keeps its own left position, so the top tells them apart: 136 is on the track,
    // 600 is parked.
    EXPECT_EQ(s.PictureTop(Picture::EastTrain), 136);
    EXPECT_EQ(s.PictureTop(Picture::WestTrain), 600);
    EXPECT_EQ(s.PictureLeft(Picture::WestTrain), 977);
}

// A class picking 西へ while 初期設定 or 東へ waits out its frame: the west train
// stands on the track with its beam lit, the east train parked, however the
// two handlers nest.
TEST(ChooseDirection, PickedInsideAResetsWaitLeavesTheNewTrainOnTheTrackAndTheOtherParked) {
    for (Control outer : {Control::ResetButton, Control::EastOption}) {
        SCOPED_TRACE(testing::ControlName(outer));
        RecordingPort s;
        Load(s);
        // Going west first makes the outer click on east a real change of direction.
        if (outer == Control::EastOption) ASSERT_TRUE(s.Click(Control::WestOption));
        s.TypeSpeed("0.5");
        // The condition holds at once, so the nested click comes at the first chance during the
        // outer handler.
        s.When([] { return true; }, [&] { ASSERT_TRUE(s.Click(Control::WestOption)); });
        ASSERT_TRUE(s.Click(outer));
        EXPECT_EQ(s.PictureTop(Picture::WestTrain), 136);
        EXPECT_EQ(s.PictureLeft(Picture::WestTrain), 977);
        EXPECT_EQ(s.PictureTop(Picture::EastTrain), 600);
        EXPECT_TRUE(s.BeamLitAt(Picture::WestTrain));
        EXPECT_EQ(s.LitBeams(), 1);
        EXPECT_EQ(s.lesson.state.direction, Direction::West);
    }
}

TEST(SettingsHandlers, ListPickAndInitialSettingsResetButTypingDoesNot) {
    RecordingPort s;
    Load(s);
    s.TypeSpeed("7");
    EXPECT_TRUE(s.log.empty());
    s.PickSpeed(" 2");  // the item already shown still resets
    // This is the last entry of a reset in the startup outline, so finding it shows the reset ran
    // to its end.
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "disable BackButton"), s.log.end());
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::ResetButton));
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "clock []"), s.log.end());
}

TEST(SettingsHandlers, ResetLeavesTheRunStateAndEnablesNothing) {
    RecordingPort s;
    // Set before Load, so the values have to outlast everything that loading runs.
    s.lesson.state = {.train_x = 345, .minutes = -3, .stop_requested = true};
    s.SetEnabled(Control::StartButton, false);
    Load(s);
    EXPECT_EQ(s.lesson.state.train_x, 345);
    EXPECT_EQ(s.lesson.state.minutes, -3);
    EXPECT_TRUE(s.lesson.state.stop_requested);
    EXPECT_FALSE(s.Enabled(Control::StartButton));
    EXPECT_TRUE(s.Entries("enable").empty());
}

TEST(Exit, EndsTheProgramAlsoFromInsideTheResetsWait) {
    RecordingPort s;
    // The click comes during the first pump, while Open is still waiting; ProgramEnded then
    // unwinds through the reset to the test.
    s.AtPump(1, [&] { s.Click(Control::ExitButton); });
    EXPECT_THROW(Open(s.lesson), ProgramEnded);
    // Nothing of the reset ran after the end: the board was never cleared.
    EXPECT_EQ(s.log.back(), "end");
    EXPECT_TRUE(s.Entries("seg 0 210").empty());
}

}  // namespace
}  // namespace hirei
