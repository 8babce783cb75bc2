#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "lesson/dispatch.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

// Minute 3's and minute 4's cards over the table's y in a run at 2: their
// values " 6" and " 8" printed at x 785 and 885, row 360.
constexpr float kMinute3X = 790;
constexpr float kMinute4X = 890;
constexpr float kTableY = 370;

// A covered board run at " 2" eastbound with 予想 ticked, its log emptied.
class Predictions : public ::testing::Test {
protected:
    void SetUp() override {
        Load(s);
        for (Control box : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox}) s.SetCheck(box, 1);
        ASSERT_TRUE(s.Click(Control::PredictBox));
        Run();
    }
    void Run() {
        ASSERT_TRUE(s.Click(Control::StartButton));
        s.ClearLog();
    }
    // A tap on a card and the prediction typed with Enter.
    void Predict(float x, const std::string& text) {
        ASSERT_TRUE(s.ClickStage(x, kTableY));
        ASSERT_TRUE(s.PredictionInput().has_value());
        ASSERT_TRUE(s.TypePrediction(text));
    }
    bool Logged(const std::string& entry) const { return std::find(s.log.begin(), s.log.end(), entry) != s.log.end(); }
    RecordingPort s;
};

TEST_F(Predictions, TickingPredictTicksHideAndShowsItsControls) {
    RecordingPort fresh;
    Load(fresh);
    EXPECT_FALSE(fresh.Shown(Control::PredictBox)) << "the projector without cards is as it was";
    EXPECT_FALSE(fresh.Shown(Control::CheckButton));
    EXPECT_EQ(fresh.Tally(), "");
    // Its key does nothing while it is hidden, as no click could reach it.
    fresh.ClearLog();
    EXPECT_FALSE(PressControl(fresh.lesson, Control::PredictBox));
    EXPECT_TRUE(fresh.log.empty());
    EXPECT_FALSE(fresh.Ticked(Control::PredictBox));
    ASSERT_TRUE(fresh.Click(Control::HideBox));
    EXPECT_TRUE(fresh.Shown(Control::PredictBox));
    EXPECT_FALSE(fresh.Shown(Control::CheckButton));
    ASSERT_TRUE(PressControl(fresh.lesson, Control::PredictBox));
    EXPECT_TRUE(fresh.Ticked(Control::HideBox));
    EXPECT_TRUE(fresh.Shown(Control::PredictBox));
    EXPECT_TRUE(fresh.Shown(Control::CheckButton));
    EXPECT_EQ(fresh.Tally(), "0問中0問");
    // Unticking かくす lifts the cards and puts 予想 away.
    ASSERT_TRUE(fresh.Click(Control::HideBox));
    EXPECT_FALSE(fresh.Ticked(Control::PredictBox));
    EXPECT_FALSE(fresh.Shown(Control::PredictBox));
    EXPECT_FALSE(fresh.Shown(Control::CheckButton));
    EXPECT_EQ(fresh.Tally(), "");
}

TEST_F(Predictions, ATapOpensTheInputOnTheCardAndEnterWritesThePredictionInPencil) {
    ASSERT_TRUE(s.ClickStage(kMinute3X, kTableY));
    EXPECT_TRUE(Logged("open-input 785 360 []"));
    EXPECT_FALSE(Logged("print 785 360 [ 6]")) << "the first tap does not lift";
    ASSERT_TRUE(s.TypePrediction("６"));
    EXPECT_TRUE(Logged("close-input"));
    // Still orange, the prediction where the sign was, in pencil (8).
    EXPECT_TRUE(Logged("fill 785 360 27 27 6"));
    EXPECT_TRUE(Logged("print 791.75 360 [6] 8"));
    EXPECT_FALSE(Logged("print 785 360 [ 6]"));
    EXPECT_EQ(s.Tally(), "0問中0問");
}

TEST_F(Predictions, EscLeavesTheCardAsItWas) {
    ASSERT_TRUE(s.ClickStage(kMinute3X, kTableY));
    s.ClearLog();
    ASSERT_TRUE(s.CancelPrediction());
    EXPECT_EQ(s.log, std::vector<std::string>{"close-input"});
    EXPECT_FALSE(s.PredictionInput().has_value());
    // The card takes a prediction on the next tap still.
    ASSERT_TRUE(s.ClickStage(kMinute3X, kTableY));
    EXPECT_TRUE(s.PredictionInput().has_value());
}

struct CheckCase {
    const char* name;
    const char* typed;
    // What the lift prints beside " 6" at x 785, and what it does not.
    std::vector<std::string> shown;
    const char* tally;
    const char* said;
};

class Checks : public Predictions, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(Checks, ASecondTapLiftsTheValueWithItsMark) {
    Predict(kMinute3X, GetParam().typed);
    s.ClearLog();
    ASSERT_TRUE(s.ClickStage(kMinute3X, kTableY));
    EXPECT_TRUE(Logged("print 785 360 [ 6]"));
    for (const std::string& entry : GetParam().shown) EXPECT_TRUE(Logged(entry)) << entry;
    EXPECT_EQ(s.Tally(), GetParam().tally);
    EXPECT_EQ(s.Said(), std::vector<std::string>{GetParam().said});
}

INSTANTIATE_TEST_SUITE_P(
    Marks, Checks,
    ::testing::Values(
        // ○ in blue (1) right of the value.
        CheckCase{"Right", "6", {"print 812 360 [○] 1"}, "1問中1問", "3分後 6km 正解"},
        CheckCase{"RightAsADecimalWithItsUnit", "6.0km", {"print 812 360 [○] 1"}, "1問中1問", "3分後 6km 正解"},
        // × in vermilion (4), then the prediction in pencil struck through.
        CheckCase{"Wrong",
                  "7",
                  {"print 812 360 [×] 4", "print 839 360 [7] 8", "seg 839 374 13.5 0 4"},
                  "1問中0問",
                  "3分後 6km 不正解（予想 7）"},
        // No mark, and no count in the tally.
        CheckCase{
            "NotANumber", "abc", {"print 812 360 [数?] 8"}, "0問中0問", "3分後 6km 予想「abc」は数ではありません"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(Predictions, TwoPredictionsTallyAndSayEachResult) {
    Predict(kMinute3X, "6");
    Predict(kMinute4X, "7");
    ASSERT_TRUE(s.ClickStage(kMinute3X, kTableY));
    ASSERT_TRUE(s.ClickStage(kMinute4X, kTableY));
    EXPECT_TRUE(Logged("print 885 360 [ 8]"));
    EXPECT_TRUE(Logged("print 912 360 [×] 4"));
    EXPECT_EQ(s.Tally(), "2問中1問");
    EXPECT_EQ(s.Said(), (std::vector<std::string>{"3分後 6km 正解", "4分後 8km 不正解（予想 7）"}));
}

TEST_F(Predictions, ACardWithoutAPredictionLiftsAsWithoutPredict) {
    ASSERT_TRUE(s.Click(Control::PredictBox));
    ASSERT_FALSE(s.Ticked(Control::PredictBox));
    ASSERT_TRUE(s.ClickStage(kMinute3X, kTableY));
    EXPECT_EQ(s.log.back(), "print 785 360 [ 6]");
    EXPECT_TRUE(s.Said().empty());
}

TEST_F(Predictions, TheDownKeyWalksTheInputsInTheTablesOrderThenLiftsAndChecks) {
    // Minute 0's number line card comes first, then its table card.
    ASSERT_TRUE(LiftNextCard(s.lesson));
    EXPECT_TRUE(Logged("open-input 493 235 []"));
    ASSERT_TRUE(s.TypePrediction("0"));
    ASSERT_TRUE(LiftNextCard(s.lesson));
    EXPECT_TRUE(Logged("open-input 486 360 []"));
    // Each card down takes its turn until every one holds a prediction.
    for (int card = 2; card < 10; ++card) {
        ASSERT_TRUE(s.TypePrediction("1"));
        ASSERT_TRUE(LiftNextCard(s.lesson));
    }
    ASSERT_TRUE(s.TypePrediction("1"));
    s.ClearLog();
    ASSERT_TRUE(LiftNextCard(s.lesson));
    EXPECT_FALSE(Logged("open-input 493 235 []"));
    EXPECT_EQ(s.Said(), std::vector<std::string>{"0分後 0km 正解"});
    EXPECT_EQ(s.Tally(), "1問中1問");
}

TEST_F(Predictions, CheckLiftsEveryPredictedCardAndLeavesTheOthersDown) {
    Predict(kMinute3X, "6");
    Predict(kMinute4X, "7");
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::CheckButton));
    EXPECT_TRUE(Logged("print 785 360 [ 6]"));
    EXPECT_TRUE(Logged("print 885 360 [ 8]"));
    EXPECT_FALSE(Logged("print 685 360 [ 4]"));
    EXPECT_EQ(s.Tally(), "2問中1問");
    EXPECT_EQ(s.Said(), std::vector<std::string>{"3分後 6km 正解。4分後 8km 不正解（予想 7）"});
}

// What happens to a prediction written on minute 3's card, not yet lifted.
struct LifetimeCase {
    const char* name;
    std::function<void(RecordingPort&)> event;
    bool kept;
};

class Lifetimes : public Predictions, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(Lifetimes, APredictionLastsAsItsCard) {
    Predict(kMinute3X, "6");
    ASSERT_TRUE(s.ClickStage(kMinute4X, kTableY)) << "an input open on another card";
    GetParam().event(s);
    if (GetParam().kept) {
        // Lifting checks what was written before the event.
        ASSERT_TRUE(s.ClickStage(kMinute3X, kTableY));
        EXPECT_EQ(s.Said(), std::vector<std::string>{"3分後 6km 正解"});
        EXPECT_EQ(s.Tally(), "1問中1問");
    } else {
        EXPECT_FALSE(s.PredictionInput().has_value()) << "the input goes with its card";
        EXPECT_EQ(s.Tally(), "0問中0問");
        // A card there now, if any, is a new one: a tap asks for a prediction.
        s.ClickStage(kMinute3X, kTableY);
        EXPECT_TRUE(s.Said().empty());
        EXPECT_EQ(s.Tally(), "0問中0問");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Events, Lifetimes,
    ::testing::Values(LifetimeCase{"Reset", [](RecordingPort& p) { p.Click(Control::ResetButton); }, false},
                      LifetimeCase{"Direction", [](RecordingPort& p) { p.Click(Control::WestOption); }, false},
                      LifetimeCase{"SpeedPicked", [](RecordingPort& p) { p.PickSpeed(" 3"); }, false},
                      LifetimeCase{"SwitchOfLesson", [](RecordingPort& p) { p.Click(Control::InverseOption); }, false},
                      LifetimeCase{"GraphShown", [](RecordingPort& p) { p.Click(Control::GraphBox); }, true},
                      LifetimeCase{"RunAgainAtTheSameSpeed", [](RecordingPort& p) { p.Click(Control::StartButton); },
                                   true}),
    [](const ::testing::TestParamInfo<LifetimeCase>& info) { return std::string(info.param.name); });

TEST_F(Predictions, ARunAgainAsksAfreshOnACheckedCard) {
    Predict(kMinute3X, "7");
    ASSERT_TRUE(s.ClickStage(kMinute3X, kTableY));
    ASSERT_EQ(s.Tally(), "1問中0問");
    Run();
    EXPECT_EQ(s.Tally(), "0問中0問");
    ASSERT_TRUE(s.ClickStage(kMinute3X, kTableY));
    EXPECT_TRUE(s.PredictionInput().has_value()) << "the card takes a new prediction";
}

// The 反比例 lesson at d = 12, covered, 予想 ticked.
TEST(InversePredictions, SayTheSpeedAndTheTimeAndClearWithANewDistance) {
    RecordingPort s;
    Load(s);
    for (Control box : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox}) s.SetCheck(box, 1);
    ASSERT_TRUE(s.Click(Control::InverseOption));
    ASSERT_TRUE(s.Click(Control::PredictBox));
    s.TypeSpeed("3");
    ASSERT_TRUE(s.Click(Control::StartButton));
    ASSERT_TRUE(s.ClickStage(720, 370));
    ASSERT_TRUE(s.TypePrediction("4分"));
    ASSERT_TRUE(s.ClickStage(720, 370));
    EXPECT_EQ(s.Said(), std::vector<std::string>{"分速3km 4分 正解"});
    EXPECT_EQ(s.Tally(), "1問中1問");

    ASSERT_TRUE(s.Click(Control::StartButton));
    ASSERT_TRUE(s.ClickStage(720, 370));
    ASSERT_TRUE(s.TypePrediction("4"));
    ASSERT_TRUE(s.PickDistance("24"));
    EXPECT_EQ(s.Tally(), "0問中0問");
    EXPECT_FALSE(s.ClickStage(720, 370));
}

}  // namespace
}  // namespace hirei
