#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

// The controls' switches and the focus, as the fake logged them.
std::vector<std::string> Switches(const RecordingPort& s) {
    std::vector<std::string> out;
    for (const std::string& e : s.log) {
        if (e.starts_with("enable ") || e.starts_with("disable ") || e.starts_with("focus ")) out.push_back(e);
    }
    return out;
}

// A fake window with a lesson chosen, its boxes ticked and a speed typed.
void Prepare(RecordingPort& s, bool inverse, const std::vector<Control>& ticked, const char* speed) {
    Load(s);
    for (Control box : ticked) s.SetCheck(box, 1);
    ASSERT_TRUE(s.Click(inverse ? Control::InverseOption : Control::ResetButton));
    s.TypeSpeed(speed);
    s.ClearLog();
}

const std::vector<std::string> kProportionLocks = {
    "disable ResetButton",   "disable EastOption", "disable WestOption",    "disable StartButton",
    "disable ForwardButton", "disable BackButton", "disable NumberLineBox", "disable TableBox",
    "disable ValuesBox",     "disable GraphBox"};
const std::vector<std::string> kProportionUnlocks = {"enable NumberLineBox", "enable TableBox",    "enable ValuesBox",
                                                     "enable GraphBox",      "enable StartButton", "enable ResetButton",
                                                     "enable EastOption",    "enable WestOption",  "focus StartButton"};
// 反比例 also locks its distance list and its curve box.
const std::vector<std::string> kInverseLocks = {"disable ResetButton",   "disable EastOption",    "disable WestOption",
                                                "disable StartButton",   "disable ForwardButton", "disable BackButton",
                                                "disable NumberLineBox", "disable TableBox",      "disable ValuesBox",
                                                "disable GraphBox",      "disable DistanceBox",   "disable CurveBox"};
const std::vector<std::string> kInverseUnlocks = {"enable ResetButton", "enable EastOption",    "enable WestOption",
                                                  "enable StartButton", "enable NumberLineBox", "enable TableBox",
                                                  "enable ValuesBox",   "enable GraphBox",      "enable DistanceBox",
                                                  "enable CurveBox",    "focus StartButton"};

// Whatever moves the train locks the lessons' options first and unlocks
// them last: a switch of lesson waits for the train.
const std::vector<std::string> kOptionLocks = {"disable ProportionOption", "disable InverseOption"};
const std::vector<std::string> kOptionUnlocks = {"enable ProportionOption", "enable InverseOption"};
// The 反比例 run's end opens the curve box again, as it is while かくす is
// unticked.
const std::vector<std::string> kCurveOpen = {"enable CurveBox"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

struct RunCase {
    const char* name;
    bool inverse;
    std::vector<Control> ticked;
    const char* speed;
    // Stops the run once the clock shows this, or never.
    const char* stop_at;
    std::vector<std::string> switches;
    // What is locked once the run has ended.
    std::vector<Control> locked_after;
};

TEST(RunLocks, EachLessonsRunLocksItsOwnControlsAndUnlocksThemInOrder) {
    const RunCase cases[] = {
        {"比例, no box: a plain run that cannot be stopped",
         false,
         {},
         " 2",
         nullptr,
         Join({kOptionLocks, kProportionLocks, kProportionUnlocks, kOptionUnlocks}),
         {Control::StopButton, Control::ForwardButton, Control::BackButton}},
        {"比例, the graph alone makes a board run, stoppable from Ａ on",
         false,
         {Control::GraphBox},
         " 2",
         nullptr,
         Join({kOptionLocks, kProportionLocks, {"enable StopButton"}, kProportionUnlocks, kOptionUnlocks}),
         {Control::ForwardButton, Control::BackButton}},
        {"比例, stopped: the stop unlocks the steps",
         false,
         {Control::TableBox},
         " 2",
         " 2",
         Join({kOptionLocks,
               kProportionLocks,
               {"enable StopButton", "enable ForwardButton", "enable BackButton"},
               kProportionUnlocks,
               kOptionUnlocks}),
         {}},
        {"反比例, with the table",
         true,
         {Control::TableBox},
         " 3",
         nullptr,
         Join({kOptionLocks, kInverseLocks, {"enable StopButton"}, kInverseUnlocks, kCurveOpen, kOptionUnlocks}),
         {Control::ForwardButton, Control::BackButton}},
        {"反比例, no box: every run can be stopped",
         true,
         {},
         " 3",
         nullptr,
         Join({kOptionLocks, kInverseLocks, {"enable StopButton"}, kInverseUnlocks, kCurveOpen, kOptionUnlocks}),
         {Control::ForwardButton, Control::BackButton}},
        {"反比例, stopped before Ｂ",
         true,
         {Control::GraphBox},
         " 3",
         " 1",
         Join({kOptionLocks,
               kInverseLocks,
               {"enable StopButton", "enable ForwardButton", "enable BackButton"},
               kInverseUnlocks,
               kCurveOpen,
               kOptionUnlocks}),
         {}},
        {"反比例, at 0 the train stands: the scene is reset, no run",
         true,
         {Control::TableBox},
         "0",
         nullptr,
         Join({kOptionLocks,
               kCurveOpen,
               {"disable StopButton", "disable ForwardButton", "disable BackButton"},
               kOptionUnlocks}),
         {Control::StopButton, Control::ForwardButton, Control::BackButton}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPort s;
        Prepare(s, c.inverse, c.ticked, c.speed);
        if (c.stop_at) {
            const std::string at = c.stop_at;
            s.When([&s, at] { return s.ClockText() == at; }, [&s] { ASSERT_TRUE(s.Click(Control::StopButton)); });
        }
        ASSERT_TRUE(s.Click(Control::StartButton));
        EXPECT_EQ(Switches(s), c.switches);
        for (int i = 0; i < kControlCount; ++i) {
            const auto control = static_cast<Control>(i);
            const bool locked =
                std::find(c.locked_after.begin(), c.locked_after.end(), control) != c.locked_after.end();
            EXPECT_EQ(s.Enabled(control), !locked) << testing::ControlName(control);
        }
    }
}

// The controls open in the middle of a board run: ストップ, 終了, the speed
// list, the hide box and the predictions' box and 確かめる, which write and
// check no value of their own run, and 共有, which changes nothing; in 比例
// also the 反比例 lesson's own controls, which it hides.
TEST(RunLocks, InTheMiddleOfARunOnlyTheUnlockedControlsAreOpen) {
    struct OpenCase {
        bool inverse;
        std::vector<std::string> open;
    };
    const OpenCase cases[] = {
        {false,
         {"StopButton", "ExitButton", "SpeedBox", "ClockBox", "DistanceBox", "CurveBox", "HideBox", "PredictBox",
          "CheckButton", "ShareButton"}},
        {true,
         {"StopButton", "ExitButton", "SpeedBox", "ClockBox", "HideBox", "PredictBox", "CheckButton", "ShareButton"}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.inverse ? "反比例" : "比例");
        RecordingPort s;
        Prepare(s, c.inverse, {Control::NumberLineBox}, " 3");
        std::vector<std::string> open;
        s.When([&s] { return s.ClockText() == " 1"; },
               [&] {
                   for (int i = 0; i < kControlCount; ++i) {
                       const auto control = static_cast<Control>(i);
                       if (s.Enabled(control)) open.push_back(testing::ControlName(control));
                   }
               });
        ASSERT_TRUE(s.Click(Control::StartButton));
        EXPECT_EQ(open, c.open);
    }
}

struct StepCase {
    const char* name;
    bool inverse;
    Control button;
    // The speed typed once the train has stopped.
    const char* speed;
    std::vector<std::string> switches;
    // Whether the train moves.
    bool moves;
};

// Each step locks only its own button while it moves, hands the focus to
// the other one and unlocks itself, also when it finds no minute to go to.
TEST(StepLocks, AStepLocksOnlyItsOwnButtonWhileItMovesInEitherLesson) {
    const std::vector<std::string> forward =
        Join({kOptionLocks, {"disable ForwardButton", "focus BackButton", "enable ForwardButton"}, kOptionUnlocks});
    const std::vector<std::string> back =
        Join({kOptionLocks, {"disable BackButton", "focus ForwardButton", "enable BackButton"}, kOptionUnlocks});
    const StepCase cases[] = {
        {"比例 forward", false, Control::ForwardButton, " 2", forward, true},
        {"比例 back", false, Control::BackButton, " 2", back, true},
        {"反比例 forward", true, Control::ForwardButton, " 3", forward, true},
        {"反比例 back", true, Control::BackButton, " 3", back, true},
        {"反比例 at 0: no minute to go to", true, Control::ForwardButton, "0", forward, false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPort s;
        Prepare(s, c.inverse, {Control::TableBox}, " 3");
        s.When([&s] { return s.ClockText() == " 1"; }, [&s] { ASSERT_TRUE(s.Click(Control::StopButton)); });
        ASSERT_TRUE(s.Click(Control::StartButton));
        s.TypeSpeed(c.speed);
        // Halfway through the step, the other button is open and the own one
        // locked.
        bool own_open = true;
        bool other_open = false;
        const Control other = c.button == Control::ForwardButton ? Control::BackButton : Control::ForwardButton;
        s.When([&] { return true; },
               [&] {
                   own_open = s.Enabled(c.button);
                   other_open = s.Enabled(other);
               });
        s.ClearLog();
        ASSERT_TRUE(s.Click(c.button));
        EXPECT_EQ(Switches(s), c.switches);
        EXPECT_EQ(s.Entries("left ").empty(), !c.moves);
        if (c.moves) {
            EXPECT_FALSE(own_open);
            EXPECT_TRUE(other_open);
        }
        EXPECT_TRUE(s.Enabled(Control::ForwardButton));
        EXPECT_TRUE(s.Enabled(Control::BackButton));
        EXPECT_TRUE(s.Enabled(Control::StopButton));
    }
}

// Whatever sets the scene afresh locks the step buttons and ストップ, and
// unlocks nothing but the curve box of 反比例, open while かくす is
// unticked.
TEST(StepLocks, EveryFreshSceneLocksTheStepsAndStopInEitherLesson) {
    struct FreshCase {
        const char* name;
        bool inverse;
        std::function<void(RecordingPort&)> act;
    };
    const FreshCase cases[] = {
        {"比例 初期設定", false, [](RecordingPort& s) { ASSERT_TRUE(s.Click(Control::ResetButton)); }},
        {"比例 a speed picked", false, [](RecordingPort& s) { ASSERT_TRUE(s.PickSpeed(" 4")); }},
        {"比例 西へ", false, [](RecordingPort& s) { ASSERT_TRUE(s.Click(Control::WestOption)); }},
        {"比例 to 反比例", false, [](RecordingPort& s) { ASSERT_TRUE(s.Click(Control::InverseOption)); }},
        {"反比例 初期設定", true, [](RecordingPort& s) { ASSERT_TRUE(s.Click(Control::ResetButton)); }},
        {"反比例 a speed picked", true, [](RecordingPort& s) { ASSERT_TRUE(s.PickSpeed(" 4")); }},
        {"反比例 a distance picked", true, [](RecordingPort& s) { ASSERT_TRUE(s.PickDistance("-18")); }},
        {"反比例 西へ", true, [](RecordingPort& s) { ASSERT_TRUE(s.Click(Control::WestOption)); }},
        {"反比例 to 比例", true, [](RecordingPort& s) { ASSERT_TRUE(s.Click(Control::ProportionOption)); }},
    };
    const std::vector<std::string> locks = {"disable StopButton", "disable ForwardButton", "disable BackButton"};
    for (const FreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPort s;
        Prepare(s, c.inverse, {Control::TableBox}, " 3");
        s.When([&s] { return s.ClockText() == " 1"; }, [&s] { ASSERT_TRUE(s.Click(Control::StopButton)); });
        ASSERT_TRUE(s.Click(Control::StartButton));
        s.ClearLog();
        c.act(s);
        EXPECT_EQ(Switches(s), s.ShownSubject() == Subject::Inverse ? Join({kCurveOpen, locks}) : locks);
    }
}

}  // namespace
}  // namespace hirei
