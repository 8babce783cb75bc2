/*
 * Clicks the lesson's Start button against a recording port and checks, from the port's log and
 * the lesson's state, what a run draws, how the clock and beam change and which controls are
 * locked. The fixture loads a lesson for each test; a test may then choose a direction and boxes
 * before it clicks Start. That click lasts as long as the run, so anything meant to happen midway
 * is registered with When beforehand and runs nested inside it. Eastbound the picture's left edge
 * is at 377 when the train is at Ａ, westbound at 500, and a minute is 100 pixels.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "lesson/settings_handlers.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::BeamDraws;
using testing::Load;
using testing::Marks;
using testing::ProgramEnded;
using testing::RecordingPort;

class StartRun : public ::testing::Test {
protected:
    void Tick(int number_line, int table, int values) {
        s.SetCheck(Control::NumberLineBox, number_line);
        s.SetCheck(Control::TableBox, table);
        s.SetCheck(Control::ValuesBox, values);
    }
    // The log is cleared after the click, so later checks see only the run that follows. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void GoWest() {
        ASSERT_TRUE(s.Click(Control::WestOption));
        s.ClearLog();
    }
    // The clock's texts in order, each change once.
    std::vector<std::string> ClockChanges() const {
        std::vector<std::string> out;
        for (const std::string& e : s.Entries("clock ")) {
            // Comparing with the last kept entry drops repeats in a row only; a text that came
            // back later would be listed again.
            if (out.empty() || out.back() != e) out.push_back(e);
        }
        return out;
    }
    // The clock's text at each picture position, as the frames showed it.
    std::map<int, std::string> ClockAt(const char* picture) const {
        std::map<int, std::string> out;
        // Clock texts logged before the picture's first move are filed under 0.
        int left = 0;
        const std::string prefix = std::string("left ") + picture + " ";
        for (const std::string& e : s.log) {
            if (e.rfind(prefix, 0) == 0) left = std::stoi(e.substr(prefix.size()));
            // Cuts the text out of the brackets: "clock [ 6]" has 10 characters, so 2 are taken
            // from index 7, and "clock []" gives an empty string. A later write at the same
            // position replaces the earlier one. A position with no clock write gets no key, and
            // at() throws for it.
            if (e.rfind("clock [", 0) == 0) out[left] = e.substr(7, e.size() - 8);
        }
        return out;
    }
    // Whether the last thing done to the beam was a yellow draw.
    bool BeamLit() const {
        // Walks back from the newest entry to the first segment about 24 wide in either direction.
        // That width tells the beam from the ticks, whose width is 0. With no beam in the log the
        // answer is false.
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
    RecordingPort s;
    void SetUp() override { Load(s); }
};

// Expected marks of a full run with all three boxes ticked. The ticks turn with the direction, but
// the table's columns go right either way: for k = 3 westbound the tick is at 200 and its label
// -6km at 185, while 3 and -6 go into the column at 785. Minute 0 is written out separately
// because a run prints it unpadded and at 493, not at 485.
std::vector<std::string> BoardRunMarks(bool east) {
    std::vector<std::string> out{"seg 500 210 0 20 0", "print 493 235 [0km]", "print 493 310 [0]", "print 493 360 [0]"};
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
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_EQ(Marks(s), BoardRunMarks(true));
    // Minute 6 comes at 377 + 600 = 977, before the end at 1000. Minute 7 would need 1077, so 6 is
    // the last text, although the marks end at minute 4.
    EXPECT_EQ(ClockChanges(), (std::vector<std::string>{"clock []", "clock [ 0]", "clock [ 1]", "clock [ 2]",
                                                        "clock [ 3]", "clock [ 4]", "clock [ 5]", "clock [ 6]"}));
    EXPECT_EQ(s.lesson.state.train_x, 1000);
    EXPECT_EQ(s.lesson.state.minutes, 6);
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 1000);
    EXPECT_TRUE(BeamLit());
    // 478 frames to Ａ, 622 after it and the last beam.
    EXPECT_EQ(BeamDraws(s), 1101);
}

TEST_F(StartRun, WestboundBoardRunMirrorsTheLineButFillsTheTableToTheRight) {
    GoWest();
    Tick(1, 1, 1);
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_EQ(Marks(s), BoardRunMarks(false));
    EXPECT_EQ(s.lesson.state.train_x, -130);
    EXPECT_EQ(s.lesson.state.minutes, 6);
    EXPECT_EQ(s.ClockText(), " 6");
    EXPECT_TRUE(BeamLit());
    // The way to Ａ takes as many frames as eastbound, but the rest is longer: 499 to -130 is 629
    // pixels, against 622 from 378 to 1000.
    EXPECT_EQ(BeamDraws(s), 478 + 629 + 1);
}

TEST_F(StartRun, LocksAndUnlocksTheControlsInOrderAndFocusesStart) {
    Tick(1, 0, 0);
    ASSERT_TRUE(s.Click(Control::StartButton));
    const std::vector<std::string> switches = [&] {
        std::vector<std::string> out;
        for (const std::string& e : s.log) {
            if (e.rfind("enable", 0) == 0 || e.rfind("disable", 0) == 0 || e.rfind("focus", 0) == 0) out.push_back(e);
        }
        return out;
    }();
    // The list is exact, so an extra, missing or reordered switch fails. Stop is not among the
    // controls locked at the start, so once a run has enabled it, it stays clickable through the
    // approach of the next one.
    EXPECT_EQ(
        switches,
        (std::vector<std::string>{
            "disable ProportionOption", "disable InverseOption", "disable ResetButton",     "disable EastOption",
            "disable WestOption",       "disable StartButton",   "disable ForwardButton",   "disable BackButton",
            "disable NumberLineBox",    "disable TableBox",      "disable ValuesBox",       "disable GraphBox",
            "enable StopButton",        "enable NumberLineBox",  "enable TableBox",         "enable ValuesBox",
            "enable GraphBox",          "enable StartButton",    "enable ResetButton",      "enable EastOption",
            "enable WestOption",        "focus StartButton",     "enable ProportionOption", "enable InverseOption"}));
    EXPECT_TRUE(s.Enabled(Control::StopButton)) << "nothing disables stop at the end";
}

struct FormCase {
    const char* name;
    int number_line, table, values;
    std::vector<std::string> marks;
};

TEST_F(StartRun, TheBoxesChooseWhatTheRunDraws) {
    // The 0km label at Ａ comes with the number line even when values are off; the labels at the
    // other ticks need the values box as well.
    const FormCase cases[] = {
        {"no values",
         1,
         0,
         0,
         {"seg 500 210 0 20 0", "print 493 235 [0km]", "seg 600 210 0 20 0", "seg 700 210 0 20 0", "seg 800 210 0 20 0",
          "seg 900 210 0 20 0"}},
        {"only the table",
         0,
         1,
         1,
         {"print 493 310 [0]", "print 493 360 [0]", "print 585 310 [ 1]", "print 585 360 [ 2]", "print 685 310 [ 2]",
          "print 685 360 [ 4]", "print 785 310 [ 3]", "print 785 360 [ 6]", "print 885 310 [ 4]",
          "print 885 360 [ 8]"}},
        {"only values: a plain run", 0, 0, 1, {}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run one after another on the same lesson, so the previous run's marks have to
        // go first.
        s.ClearLog();
        Tick(c.number_line, c.table, c.values);
        ASSERT_TRUE(s.Click(Control::StartButton));
        EXPECT_EQ(Marks(s), c.marks);
    }
}

TEST_F(StartRun, PlainRunCountsFromAAndEndsPastTheEdgeWithTheBeamOff) {
    ASSERT_TRUE(s.Click(Control::StartButton));
    const std::map<int, std::string> clock = ClockAt("EastTrain");
    EXPECT_EQ(clock.at(-100), "");
    EXPECT_EQ(clock.at(376), "");
    // The clock goes by the left edge of the same frame: 476 is 99 pixels past 377 and still
    // minute 0, 477 is 100 past and minute 1.
    EXPECT_EQ(clock.at(377), " 0");
    EXPECT_EQ(clock.at(476), " 0");
    EXPECT_EQ(clock.at(477), " 1");
    EXPECT_EQ(clock.at(977), " 6");
    EXPECT_EQ(clock.at(1000), " 6");
    // A plain run leaves the state one pixel beyond the last position shown, whereas a run with
    // marks ends with both at 1000.
    EXPECT_EQ(s.lesson.state.train_x, 1001);
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 1000);
    EXPECT_FALSE(BeamLit());
    EXPECT_EQ(BeamDraws(s), 1101);
    EXPECT_FALSE(s.Enabled(Control::StopButton)) << "a plain run cannot be stopped";
}

TEST_F(StartRun, WestboundPlainRunClock) {
    GoWest();
    ASSERT_TRUE(s.Click(Control::StartButton));
    const std::map<int, std::string> clock = ClockAt("WestTrain");
    // Westbound the left edge is the train's front, so minute 0 begins at 500 itself and the
    // minutes rise as x falls: 401 is still 0, 400 is 1. The end at -130 lies between minute 6 at
    // -100 and minute 7 at -200.
    EXPECT_EQ(clock.at(501), "");
    EXPECT_EQ(clock.at(500), " 0");
    EXPECT_EQ(clock.at(401), " 0");
    EXPECT_EQ(clock.at(400), " 1");
    EXPECT_EQ(clock.at(-100), " 6");
    EXPECT_EQ(clock.at(-130), " 6");
    EXPECT_EQ(s.lesson.state.train_x, -131);
}

TEST_F(StartRun, StopInTheTimedPhaseHaltsAtTheFrameWhereItIsSeen) {
    Tick(1, 1, 1);
    // The run must not move another pixel after this click. 650 is 273 past 377, so two whole
    // minutes have gone by.
    s.When([&] { return s.lesson.state.train_x == 650; }, [&] { s.Click(Control::StopButton); });
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_EQ(s.lesson.state.train_x, 650);
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 650);
    EXPECT_EQ(s.lesson.state.minutes, 2);
    EXPECT_EQ(s.ClockText(), " 2");
    EXPECT_TRUE(BeamLit());
    for (Control c : {Control::StopButton, Control::ForwardButton, Control::BackButton, Control::ResetButton,
                      Control::StartButton, Control::EastOption, Control::NumberLineBox}) {
        EXPECT_TRUE(s.Enabled(c)) << testing::ControlName(c);
    }
    EXPECT_EQ(s.Focus(), Control::StartButton);
}

TEST_F(StartRun, StopDuringTheApproachOfALaterRunEndsItAtA) {
    Tick(1, 1, 1);
    ASSERT_TRUE(s.Click(Control::StartButton));
    s.ClearLog();
    s.When([&] { return s.lesson.state.train_x == 100; }, [&] { s.Click(Control::StopButton); });
    ASSERT_TRUE(s.Click(Control::StartButton));
    // A stop asked for at 100 takes effect only when the approach is over. The picture then stands
    // at 377 with the state already one further, and of the marks only those of minute 0 have been
    // drawn.
    EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 377);
    EXPECT_EQ(s.lesson.state.train_x, 378);
    EXPECT_EQ(s.ClockText(), " 0");
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"seg 500 210 0 20 0", "print 493 235 [0km]", "print 493 310 [0]",
                                                  "print 493 360 [0]"}));
    EXPECT_TRUE(BeamLit());
}

TEST_F(StartRun, AListPickMidRunResetsTheSceneAndTheRunCarriesOnUnstoppable) {
    Tick(1, 1, 1);
    // The pick falls at 650 and the check at 651, so it shows that the clock and the picture are
    // back on the run's own values right after the reset.
    s.When([&] { return s.lesson.state.train_x == 650; }, [&] { s.PickSpeed(" 3"); });
    s.When([&] { return s.lesson.state.train_x == 651; },
           [&] {
               EXPECT_EQ(s.ClockText(), " 2");
               EXPECT_EQ(s.PictureLeft(Picture::EastTrain), 651);
               s.Click(Control::StopButton);  // disabled by the reset: nothing happens
           });
    ASSERT_TRUE(s.Click(Control::StartButton));
    const auto reset = std::find(s.log.begin(), s.log.end(), "pick [ 3]");
    ASSERT_NE(reset, s.log.end());
    // After the reset only the marks of minutes 3 and 4 are drawn again.
    std::vector<std::string> after;
    for (auto it = reset; it != s.log.end(); ++it) {
        // Keeps only the ticks, which have colour 0, width 0 and height 20 at y 210; whatever else
        // the reset and the run draw is passed over.
        if (it->rfind("seg ", 0) == 0 && it->compare(it->size() - 2, 2, " 0") == 0 &&
            it->find(" 210 0 20 ") != std::string::npos) {
            after.push_back(*it);
        }
    }
    EXPECT_EQ(after, (std::vector<std::string>{"seg 800 210 0 20 0", "seg 900 210 0 20 0"}));
    EXPECT_EQ(s.lesson.state.train_x, 1000);
    EXPECT_FALSE(s.Enabled(Control::StopButton));
    EXPECT_FALSE(s.Enabled(Control::ForwardButton));
}

TEST_F(StartRun, ExitMidRunEndsEverythingAtOnce) {
    Tick(1, 1, 1);
    s.When([&] { return s.lesson.state.train_x == 200; }, [&] { s.Click(Control::ExitButton); });
    // The exception leaves through the nested Exit click and the Start click around it, so nothing
    // of the run may be logged after "end".
    EXPECT_THROW(s.Click(Control::StartButton), ProgramEnded);
    EXPECT_EQ(s.log.back(), "end");
}

TEST_F(StartRun, AStepNestedInTheApproachMovesTheRunOnFromWhereItLeftTheTrain) {
    Tick(1, 1, 1);
    ASSERT_TRUE(s.Click(Control::StartButton));
    s.ClearLog();
    // Stop does two jobs here: it makes the run end at Ａ, and it unlocks Back, which Start had
    // locked, for the click at 200.
    s.When([&] { return s.lesson.state.train_x == 100; }, [&] { s.Click(Control::StopButton); });
    // Front at 323 is minute -2; Back takes it to the mark of minute -3.
    s.When([&] { return s.lesson.state.train_x == 200; }, [&] { s.Click(Control::BackButton); });
    ASSERT_TRUE(s.Click(Control::StartButton));
    // A step back goes to the minute before the one in progress. 200 is 177 short of 377, inside
    // minute -2, so the target is minute -3: left edge 377 - 300 = 77, column 485 - 300 = 185.
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "clock [-3]"), s.log.end());
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "left EastTrain 77"), s.log.end());
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "print 185 310 [-3]"), s.log.end());
    // The run then went on from 78 to Ａ and stopped there.
    EXPECT_EQ(s.lesson.state.train_x, 378);
    EXPECT_EQ(s.ClockText(), " 0");
}

}  // namespace
}  // namespace hirei
