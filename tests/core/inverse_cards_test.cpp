/*
 * Checks the cards that cover the y values of the 反比例 lesson while the hide box is ticked. The
 * fixture loads the lesson with a recording port, switches to the inverse option and ticks the
 * box. The tests then run speeds, which leave cards, and lift or clear them by a stage click,
 * LiftNextCard, the hide box, a reset or a change of lesson. What was painted is read back as
 * text, from the port's log and from GraphDrawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lesson/dispatch.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

// The 反比例 lesson at d = 12 with the board, the graph and the hide box
// ticked.
class InverseCards : public ::testing::Test {
protected:
    void SetUp() override {
        Load(s);
        for (Control box : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox, Control::GraphBox}) {
            s.SetCheck(box, 1);
        }
        ASSERT_TRUE(s.Click(Control::InverseOption));
        ASSERT_TRUE(s.Click(Control::HideBox));
    }
    void Run(const std::string& speed) {
        s.TypeSpeed(speed);
        ASSERT_TRUE(s.Click(Control::StartButton));
    }
    bool Logged(const std::string& entry) const { return std::find(s.log.begin(), s.log.end(), entry) != s.log.end(); }
    std::vector<std::string> Dots() const {
        std::vector<std::string> out;
        for (const std::string& e : s.GraphDrawing()) {
            if (e.starts_with("graph-dot ")) out.push_back(e);
        }
        return out;
    }
    RecordingPort s;
};

// Column x stands at 66 + 72 * (x + 6), so x = 3 is at 714 and the cross of x = 0 at 498. The
// heads are in row 310 and the y values in row 360. A dot would give y away, so the graph must
// stay empty too.
TEST_F(InverseCards, ACoveredRunLeavesACardOverYAndShowsXAndTheCross) {
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::ResetButton));
    EXPECT_TRUE(Logged("print 714 310 [ 3]"));
    EXPECT_TRUE(Logged("print 498 360 [×]"));
    Run("3");
    EXPECT_TRUE(Logged("fill 714 360 27 27 6"));
    EXPECT_TRUE(Logged("print 714 360 [？]"));
    EXPECT_FALSE(Logged("print 714 360 [ 4]"));
    // No card may cover row 310, where the heads stand.
    EXPECT_FALSE(std::any_of(s.log.begin(), s.log.end(), [](const std::string& e) {
        return e.starts_with("fill ") && e.find(" 310 ") != std::string::npos;
    }));
    EXPECT_TRUE(Dots().empty());
}

TEST_F(InverseCards, AClickOnTheCardShowsYAndTheDotAndTwoDotsTheFormula) {
    Run("3");
    Run("2");
    EXPECT_EQ(s.GraphDescription(), "");
    s.ClearLog();
    ASSERT_TRUE(DispatchStageClick(s.lesson, 720, 370));
    EXPECT_TRUE(Logged("print 714 360 [ 4]"));
    EXPECT_EQ(Dots(), (std::vector<std::string>{"graph-dot 280 224 7 12"})) << "(3, 4)";
    EXPECT_EQ(s.GraphDescription(), "");
    // The first click took the card away, so the same spot no longer answers.
    EXPECT_FALSE(DispatchStageClick(s.lesson, 720, 370));
    ASSERT_TRUE(DispatchStageClick(s.lesson, 650, 370));
    // The dots come in order of x, not of the runs: 2 ran after 3 but is drawn first.
    EXPECT_EQ(Dots(), (std::vector<std::string>{"graph-dot 252 196 7 12", "graph-dot 280 224 7 12"}));
    // The formula waits for the hide box to be unticked.
    EXPECT_EQ(s.GraphDescription(), "");
}

TEST_F(InverseCards, TheRevealKeyLiftsInTheOrderOfXUnderTheLineToo) {
    // The note under the line belongs to the last run: it goes with the next.
    Run("3");
    Run("2");
    Run(".5");
    // The lifts go 0.5, 2, 3, though the runs went 3, 2, 0.5. There is no column for 0.5, so its
    // 24 is written in row 268.
    const std::vector<std::string> order = {"print 303 268 [ 24]", "print 642 360 [ 6]", "print 714 360 [ 4]"};
    for (const std::string& print : order) {
        s.ClearLog();
        ASSERT_TRUE(LiftNextCard(s.lesson));
        EXPECT_TRUE(Logged(print));
    }
    EXPECT_FALSE(LiftNextCard(s.lesson));
}

TEST_F(InverseCards, UntickingLiftsAll) {
    Run("3");
    Run("2");
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::HideBox));
    EXPECT_TRUE(Logged("print 714 360 [ 4]"));
    EXPECT_TRUE(Logged("print 642 360 [ 6]"));
    EXPECT_EQ(Dots(), (std::vector<std::string>{"graph-dot 252 196 7 12", "graph-dot 280 224 7 12"}));
    EXPECT_EQ(s.GraphDescription(), "y = 12/x");
}

TEST_F(InverseCards, AResetOrASwitchOfLessonClearsTheCards) {
    for (Control clears : {Control::ResetButton, Control::ProportionOption}) {
        SCOPED_TRACE(static_cast<int>(clears));
        ASSERT_TRUE(s.Click(Control::InverseOption));
        s.ClearLog();
        Run("3");
        // On the second pass this holds only because the hide box stays ticked through a reset.
        ASSERT_TRUE(Logged("fill 714 360 27 27 6"));
        ASSERT_TRUE(s.Click(clears));
        EXPECT_FALSE(DispatchStageClick(s.lesson, 720, 370));
        EXPECT_FALSE(LiftNextCard(s.lesson));
    }
}

}  // namespace
}  // namespace hirei
