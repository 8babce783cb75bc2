#include "scene/cards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson/dispatch.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

// The prints and the card fills: what the class sees of the values.
std::vector<std::string> Shown(const RecordingPort& s) {
    std::vector<std::string> out;
    for (const std::string& e : s.log) {
        if (e.starts_with("print ") || e.starts_with("fill ")) out.push_back(e);
    }
    return out;
}

// A board run at " 2" eastbound with every board box and the hide box
// ticked, its log emptied.
class Cards : public ::testing::Test {
protected:
    void SetUp() override {
        Load(s);
        for (Control box : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox}) s.SetCheck(box, 1);
        ASSERT_TRUE(s.Click(Control::HideBox));
    }
    void Run() {
        ASSERT_TRUE(s.Click(Control::StartButton));
        s.ClearLog();
    }
    RecordingPort s;
};

TEST_F(Cards, ARunCoversEveryDistanceAndYAndShowsX) {
    ASSERT_TRUE(s.Click(Control::StartButton));
    const std::vector<std::string> expected = {
        // Minute 0 at Ａ: "0km" and "0", the latter's card widened for the sign.
        "fill 493 235 41 27 6", "print 500 235 [？]",   "print 493 310 [0]",    "fill 486 360 28 27 6",
        "print 486.5 360 [？]", "fill 585 235 54 27 6", "print 598.5 235 [？]", "print 585 310 [ 1]",
        "fill 585 360 27 27 6", "print 585 360 [？]",   "fill 685 235 54 27 6", "print 698.5 235 [？]",
        "print 685 310 [ 2]",   "fill 685 360 27 27 6", "print 685 360 [？]",   "fill 785 235 54 27 6",
        "print 798.5 235 [？]", "print 785 310 [ 3]",   "fill 785 360 27 27 6", "print 785 360 [？]",
        "fill 885 235 54 27 6", "print 898.5 235 [？]", "print 885 310 [ 4]",   "fill 885 360 27 27 6",
        "print 885 360 [？]",
    };
    EXPECT_EQ(Shown(s), expected);
}

TEST_F(Cards, AClickOnACardShowsThatValueAndNothingElse) {
    Run();
    EXPECT_TRUE(s.ClickStage(790, 370));
    EXPECT_EQ(Shown(s), (std::vector<std::string>{"fill 785 360 27 27 15", "print 785 360 [ 6]"}));
    s.ClearLog();
    // The same place again, the gap between two cards, an x of the table.
    EXPECT_FALSE(s.ClickStage(790, 370));
    EXPECT_FALSE(s.ClickStage(650, 370));
    EXPECT_FALSE(s.ClickStage(790, 320));
    // A card's last row and column lift it; the pixel beyond does not.
    EXPECT_FALSE(s.ClickStage(639.5f, 250));
    EXPECT_TRUE(s.ClickStage(638.5f, 261.5f));
    EXPECT_EQ(Shown(s), (std::vector<std::string>{"fill 585 235 54 27 15", "print 585 235 [ 2km]"}));
}

// Long values reach into the next card's place: lifting one draws its
// neighbours again in the order they were written.
TEST_F(Cards, LiftingACardThatOverlapsAnotherKeepsTheOtherWhole) {
    s.TypeSpeed("1.125");
    Run();
    // Minute 3's km, 108 wide, runs under minute 4's card, which stays down.
    EXPECT_TRUE(s.ClickStage(790, 240));
    EXPECT_EQ(Shown(s), (std::vector<std::string>{"fill 785 235 108 27 15", "print 785 235 [ 3.375km]",
                                                  "fill 885 235 81 27 6", "print 912 235 [？]"}));
    s.ClearLog();
    // Minute 4's lifted over it: minute 3's value shows again beneath.
    EXPECT_TRUE(s.ClickStage(950, 240));
    EXPECT_EQ(Shown(s), (std::vector<std::string>{"fill 885 235 81 27 15", "print 785 235 [ 3.375km]",
                                                  "print 885 235 [ 4.5km]"}));
}

TEST_F(Cards, TheRevealKeyLiftsTheCardsInTheOrderTheyWereWritten) {
    Run();
    // One taken out of turn is skipped.
    ASSERT_TRUE(s.ClickStage(700, 240));
    std::vector<std::string> values;
    while (LiftNextCard(s.lesson)) values.push_back(s.log.back());
    EXPECT_EQ(values, (std::vector<std::string>{"print 493 235 [0km]", "print 493 360 [0]", "print 585 235 [ 2km]",
                                                "print 585 360 [ 2]", "print 685 360 [ 4]", "print 785 235 [ 6km]",
                                                "print 785 360 [ 6]", "print 885 235 [ 8km]", "print 885 360 [ 8]"}));
}

TEST_F(Cards, StepsBeforeACoverTheirValuesAndKeepALiftedOneShown) {
    // Stopped with the front on Ａ.
    s.lesson.state.train_x = 377;
    s.SetPictureLeft(Picture::EastTrain, 377);
    s.SetEnabled(Control::StopButton, true);
    ASSERT_TRUE(s.Click(Control::StopButton));
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::BackButton));
    // Minute -1 eastbound: the km at 385 (tick 400) and its column at 385.
    EXPECT_EQ(Shown(s), (std::vector<std::string>{"fill 385 235 54 27 6", "print 398.5 235 [？]", "print 385 310 [-1]",
                                                  "fill 385 360 27 27 6", "print 385 360 [？]"}));
    ASSERT_TRUE(s.ClickStage(390, 365));
    ASSERT_TRUE(s.Click(Control::ForwardButton));
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::BackButton));
    // Written again: the lifted y prints, the km never lifted is covered.
    EXPECT_EQ(Shown(s), (std::vector<std::string>{"fill 385 235 54 27 6", "print 398.5 235 [？]", "print 385 310 [-1]",
                                                  "print 385 360 [-2]"}));
    // In the table's order: minute -1's km, then minute 0's two cards from
    // the step onto it.
    std::vector<std::string> values;
    while (LiftNextCard(s.lesson)) values.push_back(s.log.back());
    EXPECT_EQ(values, (std::vector<std::string>{"print 385 235 [-2km]", "print 485 235 [ 0km]", "print 485 360 [ 0]"}));
}

TEST_F(Cards, AResetADirectionAndAListPickClearTheCards) {
    const std::vector<std::function<void()>> clears = {
        [&] { ASSERT_TRUE(s.Click(Control::ResetButton)); },
        [&] { ASSERT_TRUE(s.Click(Control::WestOption)); },
        [&] { ASSERT_TRUE(s.PickSpeed(" 3")); },
    };
    for (const auto& clear : clears) {
        Run();
        clear();
        EXPECT_FALSE(s.ClickStage(790, 370));
        EXPECT_FALSE(LiftNextCard(s.lesson));
        s.Click(Control::EastOption);
    }
}

TEST_F(Cards, AStartCoversAgainWhatWasLifted) {
    Run();
    ASSERT_TRUE(s.ClickStage(790, 370));
    Run();
    ASSERT_TRUE(s.ClickStage(790, 370));
    EXPECT_EQ(s.log.back(), "print 785 360 [ 6]");
}

TEST_F(Cards, UntickingTheHideBoxLiftsEveryCardAndLaterValuesPrint) {
    Run();
    ASSERT_TRUE(s.ClickStage(790, 370));
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::HideBox));
    const std::vector<std::string> shown = Shown(s);
    ASSERT_EQ(shown.size(), 18u);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "print 785 360 [ 6]"), 0);
    EXPECT_EQ(shown.front(), "fill 493 235 41 27 15");
    EXPECT_EQ(shown.back(), "print 885 360 [ 8]");
    EXPECT_FALSE(LiftNextCard(s.lesson));
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_TRUE(s.Entries("fill ").empty());
    EXPECT_EQ(s.Entries("print 885 360").back(), "print 885 360 [ 8]");
}

TEST_F(Cards, UntickingABoardBoxForgetsTheCardsItErased) {
    Run();
    ASSERT_TRUE(s.Click(Control::TableBox));
    EXPECT_FALSE(s.ClickStage(790, 370));
    ASSERT_TRUE(LiftNextCard(s.lesson));
    EXPECT_EQ(s.log.back(), "print 493 235 [0km]");
}

// The graph's dots of whole minutes whose values are covered.
TEST_F(Cards, TheGraphHidesTheDotsAndTheFormulaOfCoveredValues) {
    ASSERT_TRUE(s.Click(Control::GraphBox));
    Run();
    const auto dots = [&] {
        std::vector<std::string> out;
        for (const std::string& e : s.GraphDrawing()) {
            if (e.starts_with("graph-dot") && e.find(" 7 12") != std::string::npos) out.push_back(e);
        }
        return out;
    };
    const auto formula_shown = [&] {
        return std::any_of(s.GraphDrawing().begin(), s.GraphDrawing().end(),
                           [](const std::string& e) { return e.starts_with("graph-text 12 40"); });
    };
    EXPECT_TRUE(dots().empty());
    EXPECT_FALSE(formula_shown());
    EXPECT_EQ(s.GraphDescription(), "");
    // The table's card of minute 3 shows its dot; the formula waits for two.
    ASSERT_TRUE(s.ClickStage(790, 370));
    ASSERT_EQ(dots().size(), 1u);
    EXPECT_FALSE(formula_shown());
    // Its km card shows nothing more.
    ASSERT_TRUE(s.ClickStage(790, 240));
    EXPECT_EQ(dots().size(), 1u);
    ASSERT_TRUE(s.ClickStage(590, 240));
    EXPECT_EQ(dots().size(), 2u);
    // The formula would tell the values still covered: it waits for the hide
    // box to be unticked.
    EXPECT_FALSE(formula_shown());
    EXPECT_EQ(s.GraphDescription(), "");
    // Hiding and showing the pane keeps what is hidden.
    ASSERT_TRUE(s.Click(Control::GraphBox));
    ASSERT_TRUE(s.Click(Control::GraphBox));
    EXPECT_EQ(dots().size(), 2u);
}

}  // namespace
}  // namespace hirei
