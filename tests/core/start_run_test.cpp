#include "motion/start_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/loaded_surface.h"

namespace hirei {
namespace {

using testing::BeamDraws;
using testing::Load;
using testing::Marks;
using testing::ProgramEnded;
using testing::RecordingSurface;

class StartRun : public ::testing::Test {
protected:
    void Tick(int number_line, int table, int values) {
        s.SetCheck(Control::Check1_0, number_line);
        s.SetCheck(Control::Check1_1, table);
        s.SetCheck(Control::Check2, values);
    }
    void GoWest() {
        ASSERT_TRUE(s.Click(Control::Option1_1));
        s.ClearLog();
    }
    // The clock's texts in order, each change once.
    std::vector<std::string> ClockChanges() const {
        std::vector<std::string> out;
        for (const std::string& e : s.Entries("text1 ")) {
            if (out.empty() || out.back() != e) out.push_back(e);
        }
        return out;
    }
    // The clock's text at each picture position, as the frames showed it.
    std::map<int, std::string> ClockAt(const char* picture) const {
        std::map<int, std::string> out;
        int left = 0;
        const std::string prefix = std::string("left ") + picture + " ";
        for (const std::string& e : s.log) {
            if (e.rfind(prefix, 0) == 0) left = std::stoi(e.substr(prefix.size()));
            if (e.rfind("text1 [", 0) == 0) out[left] = e.substr(7, e.size() - 8);
        }
        return out;
    }
    // Whether the last thing done to the beam was a yellow draw.
    bool BeamLit() const {
        for (auto it = s.log.rbegin(); it != s.log.rend(); ++it) {
            float x, y, dx, dy;
            int colour;
            if (std::sscanf(it->c_str(), "seg %f %f %f %f %d", &x, &y, &dx, &dy, &colour) == 5 &&
                (dx >= 23 || dx <= -23) && (dx <= 25 && dx >= -25)) {
                return colour == 14;
            }
        }
        return false;
    }
    RecordingSurface s;
    void SetUp() override { Load(s); }
};

std::vector<std::string> BoardRunMarks(bool east) {
    std::vector<std::string> out{"seg 500 210 0 20 0", "print 493 235 [0km]", "print 493 310 [0]",
                                 "print 493 360 [0]"};
    for (int k = 1; k <= 4; ++k) {
        const int tick = east ? 500 + 100 * k : 500 - 100 * k;
        const std::string km = east ? " " + std::to_string(2 * k) : "-" + std::to_string(2 * k);
        out.push_back("seg " + std::to_string(tick) + " 210 0 20 0");
        out.push_back("print " + std::to_string(tick - 15) + " 235 [" + km + "km]");
        out.push_back("print " + std::to_string(485 + 100 * k) + " 310 [ " + std::to_string(k) + "]");
        out.push_back("print " + std::to_string(485 + 100 * k) + " 360 [" + km + "]");
    }
    return out;
}

TEST_F(StartRun, EastboundBoardRunDrawsEveryMarkCountsToSixAndEndsLit) {
    Tick(1, 1, 1);
    ASSERT_TRUE(s.Click(Control::Command2));
    EXPECT_EQ(Marks(s), BoardRunMarks(true));
    EXPECT_EQ(ClockChanges(), (std::vector<std::string>{"text1 []", "text1 [ 0]", "text1 [ 1]", "text1 [ 2]",
                                                         "text1 [ 3]", "text1 [ 4]", "text1 [ 5]", "text1 [ 6]"}));
    EXPECT_EQ(s.State().TrainX, 1000);
    EXPECT_EQ(s.State().Minutes, 6);
    EXPECT_EQ(s.PictureLeft(Picture::Image3), 1000);
    EXPECT_TRUE(BeamLit());
    // 478 frames to Ａ, 622 after it and the last beam.
    EXPECT_EQ(BeamDraws(s), 1101);
}

TEST_F(StartRun, WestboundBoardRunMirrorsTheLineButFillsTheTableToTheRight) {
    GoWest();
    Tick(1, 1, 1);
    ASSERT_TRUE(s.Click(Control::Command2));
    EXPECT_EQ(Marks(s), BoardRunMarks(false));
    EXPECT_EQ(s.State().TrainX, -130);
    EXPECT_EQ(s.State().Minutes, 6);
    EXPECT_EQ(s.Text1(), " 6");
    EXPECT_TRUE(BeamLit());
    EXPECT_EQ(BeamDraws(s), 478 + 629 + 1);
}

TEST_F(StartRun, LocksAndUnlocksTheControlsInOrderAndFocusesStart) {
    Tick(1, 0, 0);
    ASSERT_TRUE(s.Click(Control::Command2));
    const std::vector<std::string> switches = [&] {
        std::vector<std::string> out;
        for (const std::string& e : s.log) {
            if (e.rfind("enable", 0) == 0 || e.rfind("disable", 0) == 0 || e.rfind("focus", 0) == 0) out.push_back(e);
        }
        return out;
    }();
    EXPECT_EQ(switches, (std::vector<std::string>{
                            "disable Command1", "disable Option1(0)", "disable Option1(1)", "disable Command2",
                            "disable Command4", "disable Command5", "disable Check1(0)", "disable Check1(1)",
                            "disable Check2", "enable Command3", "enable Check1(0)", "enable Check1(1)",
                            "enable Check2", "enable Command2", "enable Command1", "enable Option1(0)",
                            "enable Option1(1)", "focus Command2"}));
    EXPECT_TRUE(s.Enabled(Control::Command3)) << "nothing disables stop at the end";
}

struct FormCase {
    const char* name;
    int number_line, table, values;
    std::vector<std::string> marks;
};

TEST_F(StartRun, TheBoxesChooseWhatTheRunDraws) {
    const FormCase cases[] = {
        {"no values", 1, 0, 0,
         {"seg 500 210 0 20 0", "print 493 235 [0km]", "seg 600 210 0 20 0", "seg 700 210 0 20 0",
          "seg 800 210 0 20 0", "seg 900 210 0 20 0"}},
        {"only the table", 0, 1, 1,
         {"print 493 310 [0]", "print 493 360 [0]", "print 585 310 [ 1]", "print 585 360 [ 2]",
          "print 685 310 [ 2]", "print 685 360 [ 4]", "print 785 310 [ 3]", "print 785 360 [ 6]",
          "print 885 310 [ 4]", "print 885 360 [ 8]"}},
        {"only values: a plain run", 0, 0, 1, {}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        s.ClearLog();
        Tick(c.number_line, c.table, c.values);
        ASSERT_TRUE(s.Click(Control::Command2));
        EXPECT_EQ(Marks(s), c.marks);
    }
}

TEST_F(StartRun, PlainRunCountsFromAAndEndsPastTheEdgeWithTheBeamOff) {
    ASSERT_TRUE(s.Click(Control::Command2));
    const std::map<int, std::string> clock = ClockAt("Image3");
    EXPECT_EQ(clock.at(-100), "");
    EXPECT_EQ(clock.at(376), "");
    EXPECT_EQ(clock.at(377), " 0");
    EXPECT_EQ(clock.at(476), " 0");
    EXPECT_EQ(clock.at(477), " 1");
    EXPECT_EQ(clock.at(977), " 6");
    EXPECT_EQ(clock.at(1000), " 6");
    EXPECT_EQ(s.State().TrainX, 1001);
    EXPECT_EQ(s.PictureLeft(Picture::Image3), 1000);
    EXPECT_FALSE(BeamLit());
    EXPECT_EQ(BeamDraws(s), 1101);
    EXPECT_FALSE(s.Enabled(Control::Command3)) << "a plain run cannot be stopped";
}

TEST_F(StartRun, WestboundPlainRunClock) {
    GoWest();
    ASSERT_TRUE(s.Click(Control::Command2));
    const std::map<int, std::string> clock = ClockAt("Image4");
    EXPECT_EQ(clock.at(501), "");
    EXPECT_EQ(clock.at(500), " 0");
    EXPECT_EQ(clock.at(401), " 0");
    EXPECT_EQ(clock.at(400), " 1");
    EXPECT_EQ(clock.at(-100), " 6");
    EXPECT_EQ(clock.at(-130), " 6");
    EXPECT_EQ(s.State().TrainX, -131);
}

TEST_F(StartRun, StopInTheTimedPhaseHaltsAtTheFrameWhereItIsSeen) {
    Tick(1, 1, 1);
    s.When([&] { return s.State().TrainX == 650; }, [&] { s.Click(Control::Command3); });
    ASSERT_TRUE(s.Click(Control::Command2));
    EXPECT_EQ(s.State().TrainX, 650);
    EXPECT_EQ(s.PictureLeft(Picture::Image3), 650);
    EXPECT_EQ(s.State().Minutes, 2);
    EXPECT_EQ(s.Text1(), " 2");
    EXPECT_TRUE(BeamLit());
    for (Control c : {Control::Command3, Control::Command4, Control::Command5, Control::Command1,
                      Control::Command2, Control::Option1_0, Control::Check1_0}) {
        EXPECT_TRUE(s.Enabled(c)) << testing::ControlName(c);
    }
    EXPECT_EQ(s.Focus(), Control::Command2);
}

TEST_F(StartRun, StopDuringTheApproachOfALaterRunEndsItAtA) {
    Tick(1, 1, 1);
    ASSERT_TRUE(s.Click(Control::Command2));
    s.ClearLog();
    s.When([&] { return s.State().TrainX == 100; }, [&] { s.Click(Control::Command3); });
    ASSERT_TRUE(s.Click(Control::Command2));
    EXPECT_EQ(s.PictureLeft(Picture::Image3), 377);
    EXPECT_EQ(s.State().TrainX, 378);
    EXPECT_EQ(s.Text1(), " 0");
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"seg 500 210 0 20 0", "print 493 235 [0km]",
                                                   "print 493 310 [0]", "print 493 360 [0]"}));
    EXPECT_TRUE(BeamLit());
}

TEST_F(StartRun, AListPickMidRunResetsTheSceneAndTheRunCarriesOnUnstoppable) {
    Tick(1, 1, 1);
    s.When([&] { return s.State().TrainX == 650; }, [&] { s.PickSpeed(" 3"); });
    s.When([&] { return s.State().TrainX == 651; }, [&] {
        EXPECT_EQ(s.Text1(), " 2");
        EXPECT_EQ(s.PictureLeft(Picture::Image3), 651);
        s.Click(Control::Command3);  // disabled by the reset: nothing happens
    });
    ASSERT_TRUE(s.Click(Control::Command2));
    const auto reset = std::find(s.log.begin(), s.log.end(), "pick [ 3]");
    ASSERT_NE(reset, s.log.end());
    // After the reset only the marks of minutes 3 and 4 are drawn again.
    std::vector<std::string> after;
    for (auto it = reset; it != s.log.end(); ++it) {
        if (it->rfind("seg ", 0) == 0 && it->compare(it->size() - 2, 2, " 0") == 0 && it->find(" 210 0 20 ") != std::string::npos) {
            after.push_back(*it);
        }
    }
    EXPECT_EQ(after, (std::vector<std::string>{"seg 800 210 0 20 0", "seg 900 210 0 20 0"}));
    EXPECT_EQ(s.State().TrainX, 1000);
    EXPECT_FALSE(s.Enabled(Control::Command3));
    EXPECT_FALSE(s.Enabled(Control::Command4));
}

TEST_F(StartRun, ExitMidRunEndsEverythingAtOnce) {
    Tick(1, 1, 1);
    s.When([&] { return s.State().TrainX == 200; }, [&] { s.Click(Control::Command6); });
    EXPECT_THROW(s.Click(Control::Command2), ProgramEnded);
    EXPECT_EQ(s.log.back(), "end");
}

TEST_F(StartRun, AStepNestedInTheApproachMovesTheRunOnFromWhereItLeftTheTrain) {
    Tick(1, 1, 1);
    ASSERT_TRUE(s.Click(Control::Command2));
    s.ClearLog();
    s.When([&] { return s.State().TrainX == 100; }, [&] { s.Click(Control::Command3); });
    // Front at 323 is minute -2; Back takes it to the mark of minute -3.
    s.When([&] { return s.State().TrainX == 200; }, [&] { s.Click(Control::Command5); });
    ASSERT_TRUE(s.Click(Control::Command2));
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "text1 [-3]"), s.log.end());
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "left Image3 77"), s.log.end());
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "print 185 310 [-3]"), s.log.end());
    // The run then went on from 78 to Ａ and stopped there.
    EXPECT_EQ(s.State().TrainX, 378);
    EXPECT_EQ(s.Text1(), " 0");
}

}  // namespace
}  // namespace hirei
