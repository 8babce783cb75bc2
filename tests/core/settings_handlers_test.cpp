#include "app/settings_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/loaded_surface.h"

namespace hirei {
namespace {

using testing::Load;
using testing::Marks;
using testing::ProgramEnded;
using testing::RecordingSurface;

// The log without the band clears and the pump passes, each beam drawn or
// erased as one word with its anchor.
std::vector<std::string> Outline(const RecordingSurface& s) {
    std::vector<std::string> out;
    for (const std::string& e : s.log) {
        if (e.rfind("pump", 0) == 0) continue;
        float x = 0, y = 0, dx = 0, dy = 0;
        int colour = 0;
        if (std::sscanf(e.c_str(), "seg %f %f %f %f %d", &x, &y, &dx, &dy, &colour) == 5) {
            const bool ray = std::abs(dx) >= 23 && std::abs(dx) <= 25;
            if (ray) {
                const std::string word = std::string(colour == 14 ? "beam " : "unbeam ") +
                                         std::to_string(static_cast<int>(x)) + " " +
                                         std::to_string(static_cast<int>(y));
                if (out.empty() || out.back() != word) out.push_back(word);
            } else if (e == "seg 0 210 1000 0 15") {
                out.push_back("erase-board");
            } else if (colour != 15) {
                out.push_back(e);
            }
            continue;
        }
        out.push_back(e);
    }
    return out;
}

TEST(Startup, SetsTheTitleThenResetsTheSceneEastbound) {
    RecordingSurface s;
    FormLoad(s);
    EXPECT_EQ(Outline(s), (std::vector<std::string>{
                              "title [62 比例と反比例 (by t.Varno)]",
                              "unbeam 741 175",  // where the layout put Image3
                              "left Image3 -100", "top Image3 136", "beam 25 175",
                              "left Image4 977", "top Image4 600", "erase-board", "text1 []",
                              "disable Command3", "disable Command4", "disable Command5"}));
    EXPECT_EQ(s.Text1(), "");
    EXPECT_EQ(s.Focus(), Control::Command1);
    // The reset waited one frame at the initial speed.
    EXPECT_GE(s.NowMs(), 1010);
}

TEST(ResetScene, RedrawsAxisAndFrameForTheTickedBoxesOnly) {
    RecordingSurface s;
    Load(s);
    s.SetCheck(Control::Check1_1, 1);
    ResetScene(s);
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"seg 5 350 990 0 0", "seg 50 310 0 80 0",
                                                   "print 15 310 [χ]", "print 22 355 [ｙ]"}));
    s.ClearLog();
    s.SetCheck(Control::Check1_0, 1);
    s.SetCheck(Control::Check1_1, 0);
    ResetScene(s);
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"seg 0 220 1000 0 0"}));
}

TEST(Option1Click, WestErasesTheEastBeamThenPutsImage4OnTheTrack) {
    RecordingSurface s;
    Load(s);
    ASSERT_TRUE(s.Click(Control::Option1_1));
    EXPECT_EQ(Outline(s), (std::vector<std::string>{
                              "click Option1(1)", "label6 [西へ]", "unbeam 25 175", "unbeam 975 639",
                              "left Image4 977", "top Image4 136", "beam 975 175", "left Image3 -100",
                              "top Image3 600", "erase-board", "text1 []", "disable Command3",
                              "disable Command4", "disable Command5"}));
    EXPECT_EQ(s.Label6(), "西へ");
    ASSERT_TRUE(s.Click(Control::Option1_0));
    EXPECT_EQ(s.Label6(), "東へ");
    EXPECT_EQ(s.PictureLeft(Picture::Image3), -100);
    EXPECT_EQ(s.PictureTop(Picture::Image3), 136);
    EXPECT_EQ(s.PictureTop(Picture::Image4), 600);
    EXPECT_EQ(s.PictureLeft(Picture::Image4), 977);
}

TEST(SettingsHandlers, ListPickAndInitialSettingsResetButTypingDoesNot) {
    RecordingSurface s;
    Load(s);
    s.TypeSpeed("7");
    EXPECT_TRUE(s.log.empty());
    s.PickSpeed(" 2");  // the item already shown still resets
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "disable Command5"), s.log.end());
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::Command1));
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "text1 []"), s.log.end());
}

TEST(SettingsHandlers, ResetLeavesTheRunStateAndEnablesNothing) {
    RecordingSurface s;
    s.State() = {345, -3, 1};
    s.SetEnabled(Control::Command2, false);
    Load(s);
    EXPECT_EQ(s.State().TrainX, 345);
    EXPECT_EQ(s.State().Minutes, -3);
    EXPECT_EQ(s.State().StopFlag, 1);
    EXPECT_FALSE(s.Enabled(Control::Command2));
    EXPECT_TRUE(s.Entries("enable").empty());
}

TEST(Command6Click, EndsTheProgramAlsoFromInsideTheResetsWait) {
    RecordingSurface s;
    s.AtPump(1, [&] { s.Click(Control::Command6); });
    EXPECT_THROW(FormLoad(s), ProgramEnded);
    // Nothing of the reset ran after the end: the board was never cleared.
    EXPECT_EQ(s.log.back(), "end");
    EXPECT_TRUE(s.Entries("seg 0 210").empty());
}

}  // namespace
}  // namespace hirei
