#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "lesson/dispatch.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

// What the pane shows now, read from its drawing since it was last
// cleared: the plane's origin is at (196, 280), 28 pixels a grid step.
struct Pane {
    // The frames' points (3 pixels) and the minutes' dots (7), as x on the
    // plane.
    std::vector<double> points;
    std::vector<double> dots;
    // The y axis's top value, which names the scale.
    std::string top_value;
    bool formula = false;
    // The curve's red pieces, two pixels wide.
    int curve_pieces = 0;
};

Pane Read(const RecordingPort& s) {
    Pane pane;
    for (const std::string& e : s.GraphDrawing()) {
        float x = 0;
        float y = 0;
        float size = 0;
        float dx = 0;
        float dy = 0;
        int colour = 0;
        char text[64] = {};
        if (std::sscanf(e.c_str(), "graph-dot %f %f %f %d", &x, &y, &size, &colour) == 4) {
            (size == 3 ? pane.points : pane.dots).push_back((x - 196) / 28.0);
        } else if (std::sscanf(e.c_str(), "graph-line %f %f %f %f %f %d", &x, &y, &dx, &dy, &size, &colour) == 6) {
            pane.curve_pieces += size == 2 && colour == static_cast<int>(Colour::Red);
        } else if (std::sscanf(e.c_str(), "graph-text %f 112 %f %*s [%63[^]]", &x, &size, text) == 3 && size == 28) {
            pane.top_value = text;
        } else if (e.starts_with("graph-text 12 40 ")) {
            pane.formula = true;
        }
    }
    std::sort(pane.points.begin(), pane.points.end());
    std::sort(pane.dots.begin(), pane.dots.end());
    return pane;
}

// The frames' points of minutes from to to: a point a pixel, a hundred a
// minute.
long PointsWithin(const Pane& pane, double from, double to) {
    return std::count_if(pane.points.begin(), pane.points.end(),
                         [&](double x) { return x >= from - 1e-9 && x <= to + 1e-9; });
}

// The 比例 lesson at " 2" eastbound, every board box, the graph and the
// hide box ticked.
class HiddenProportion : public ::testing::Test {
protected:
    void SetUp() override {
        Load(s);
        for (Control box : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox}) s.SetCheck(box, 1);
        ASSERT_TRUE(s.Click(Control::GraphBox));
        ASSERT_TRUE(s.Click(Control::HideBox));
    }
    RecordingPort s;
};

// Minute 3's y, then minutes 0 to 4 in turn by the key: each card shows its
// dot, and the trace shows between two shown minutes only, never beyond the
// last; the formula waits for the hide box.
TEST_F(HiddenProportion, ACoveredRunShowsNoTraceAndEachLiftShowsItsDotAndItsPieces) {
    ASSERT_TRUE(s.Click(Control::StartButton));
    Pane pane = Read(s);
    EXPECT_TRUE(pane.points.empty());
    EXPECT_TRUE(pane.dots.empty());
    EXPECT_EQ(pane.top_value, "12");
    EXPECT_FALSE(pane.formula);
    EXPECT_EQ(s.GraphDescription(), "");

    struct Lift {
        bool by_key;  // else a click on minute 3's y
        std::vector<double> dots;
        // The trace's pieces, [from, to] in minutes, with their points: one
        // a pixel, but for the first pixel past Ａ, which the train leaps.
        struct Piece {
            double from;
            double to;
            long points;
        };
        std::vector<Piece> pieces;
    };
    const Lift lifts[] = {
        {true, {0}, {{0, 0, 1}}},                     // minute 0's km
        {true, {0}, {{0, 0, 1}}},                     // its y: nothing more
        {false, {0, 3}, {{0, 0, 1}, {3, 3, 1}}},      // minute 3 out of turn
        {true, {0, 1, 3}, {{0, 1, 100}, {3, 3, 1}}},  // minute 1's km
        {true, {0, 1, 3}, {{0, 1, 100}, {3, 3, 1}}},  // its y
        {true, {0, 1, 2, 3}, {{0, 3, 300}}},          // minute 2's km
        {true, {0, 1, 2, 3}, {{0, 3, 300}}},          // its y
        {true, {0, 1, 2, 3}, {{0, 3, 300}}},          // minute 3's km
        {true, {0, 1, 2, 3, 4}, {{0, 4, 400}}},       // minute 4's km: none beyond it
    };
    for (const Lift& lift : lifts) {
        SCOPED_TRACE(lift.dots.size());
        if (lift.by_key) {
            ASSERT_TRUE(LiftNextCard(s.lesson));
        } else {
            ASSERT_TRUE(s.ClickStage(790, 370));
        }
        pane = Read(s);
        EXPECT_EQ(pane.dots, lift.dots);
        long all = 0;
        for (const Lift::Piece& piece : lift.pieces) {
            EXPECT_EQ(PointsWithin(pane, piece.from, piece.to), piece.points) << piece.from << " to " << piece.to;
            all += piece.points;
        }
        EXPECT_EQ(static_cast<long>(pane.points.size()), all);
        EXPECT_FALSE(pane.formula);
        EXPECT_EQ(s.GraphDescription(), "");
    }
    // Unticked, everything shows: the run's whole trace to minute 6.
    ASSERT_TRUE(s.Click(Control::HideBox));
    pane = Read(s);
    EXPECT_EQ(PointsWithin(pane, 0, 6), 600);
    EXPECT_TRUE(pane.formula);
    EXPECT_EQ(s.GraphDescription(), "y = 2x");
}

// While the train goes on, the trace waits for the next minute's card:
// lifted as soon as they come, minutes 0 and 1 show the piece between them
// and no more, though the train is past minute 2.
TEST_F(HiddenProportion, TheTraceNeverRunsAheadToAValueNotYetCovered) {
    s.When([&] { return s.ClockText() == " 1"; },
           [&] {
               while (LiftNextCard(s.lesson)) {
               }
           });
    std::vector<double> at_two;
    s.When([&] { return s.ClockText() == " 2"; }, [&] { at_two = Read(s).points; });
    ASSERT_TRUE(s.Click(Control::StartButton));
    ASSERT_FALSE(at_two.empty());
    EXPECT_EQ(at_two.size(), 100u);
    EXPECT_DOUBLE_EQ(at_two.back(), 1);
    EXPECT_EQ(Read(s).points.size(), 100u) << "minute 2 is covered";
}

// A speed typed in a run would put its covered values beyond the plane:
// the scale keeps to what shows until a value shows.
TEST_F(HiddenProportion, TheScaleFollowsOnlyTheShownValues) {
    s.When([&] { return s.ClockText() == " 2"; }, [&] { s.TypeSpeed("20"); });
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_EQ(Read(s).top_value, "12");
    // Minute 3 at 20 km a minute: 60 km.
    ASSERT_TRUE(s.ClickStage(790, 370));
    EXPECT_EQ(Read(s).top_value, "60");
    ASSERT_TRUE(s.Click(Control::HideBox));
    EXPECT_EQ(Read(s).top_value, "120");
}

// The table's row erased with its cards: its values stay off the graph.
TEST_F(HiddenProportion, UntickingTheTableKeepsItsCoveredValuesOffTheGraph) {
    ASSERT_TRUE(s.Click(Control::NumberLineBox));
    ASSERT_TRUE(s.Click(Control::StartButton));
    ASSERT_TRUE(s.Click(Control::TableBox));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(s.Click(Control::GraphBox));
    Pane pane = Read(s);
    EXPECT_TRUE(pane.dots.empty());
    EXPECT_TRUE(pane.points.empty());
    EXPECT_EQ(s.GraphDescription(), "");
    EXPECT_FALSE(LiftNextCard(s.lesson));
    ASSERT_TRUE(s.Click(Control::HideBox));
    pane = Read(s);
    EXPECT_EQ(pane.dots, (std::vector<double>{0, 1, 2, 3, 4}));
    EXPECT_EQ(s.GraphDescription(), "y = 2x");
}

// The 反比例 lesson at d = 12 with the board, the graph and the hide box
// ticked.
class HiddenInverse : public ::testing::Test {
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
    std::string LastPrint() const { return s.Entries("print ").back(); }
    RecordingPort s;
};

// The curve would tell every time: while the hide box is ticked its box is
// unticked and greyed, before any run as after one.
TEST_F(HiddenInverse, TheCurveBoxIsGreyedAndUntickedWhileHiding) {
    const auto curve_box = [&] { return std::pair{s.Enabled(Control::CurveBox), s.CheckValue(Control::CurveBox)}; };
    EXPECT_EQ(curve_box(), std::pair(false, 0));
    EXPECT_FALSE(s.Click(Control::CurveBox));
    EXPECT_EQ(Read(s).curve_pieces, 0);
    Run("3");
    EXPECT_EQ(curve_box(), std::pair(false, 0)) << "a run's end keeps it greyed";
    ASSERT_TRUE(LiftNextCard(s.lesson));
    EXPECT_EQ(curve_box(), std::pair(false, 0));

    ASSERT_TRUE(s.Click(Control::HideBox));
    EXPECT_EQ(curve_box(), std::pair(true, 0));
    ASSERT_TRUE(s.Click(Control::CurveBox));
    EXPECT_EQ(Read(s).curve_pieces, 320);
    Run("2");
    EXPECT_EQ(curve_box(), std::pair(true, 1));
    EXPECT_EQ(s.GraphDescription(), "y = 12/x");
    // Ticked again, the hide box unticks the curve and takes the formula.
    ASSERT_TRUE(s.Click(Control::HideBox));
    EXPECT_EQ(curve_box(), std::pair(false, 0));
    const Pane pane = Read(s);
    EXPECT_EQ(pane.curve_pieces, 0);
    EXPECT_FALSE(pane.formula);
    EXPECT_EQ(pane.dots.size(), 2u);
    EXPECT_EQ(s.GraphDescription(), "");
    // A switch of lesson and back keeps it so.
    ASSERT_TRUE(s.Click(Control::ProportionOption));
    ASSERT_TRUE(s.Click(Control::InverseOption));
    EXPECT_EQ(curve_box(), std::pair(false, 0));
}

// Slow runs' times, 24 and 40 minutes, would need a larger y scale: it
// waits until one shows. The earlier slow run's row has gone from the
// board, its time still hidden.
TEST_F(HiddenInverse, TheScaleFollowsTheDistanceAndTheShownTimesOnly) {
    Run(".5");
    Run(".3");
    Pane pane = Read(s);
    EXPECT_EQ(pane.top_value, "12");
    EXPECT_TRUE(pane.dots.empty());
    ASSERT_TRUE(LiftNextCard(s.lesson));
    pane = Read(s);
    EXPECT_EQ(pane.top_value, "60");
    ASSERT_EQ(pane.dots.size(), 1u);
    EXPECT_NEAR(pane.dots[0], 0.3, 1e-6);
    ASSERT_TRUE(s.Click(Control::HideBox));
    pane = Read(s);
    EXPECT_EQ(pane.dots.size(), 2u);
    EXPECT_EQ(pane.top_value, "60");
}

// The table erased and drawn again: the times stay hidden throughout, and
// come back under cards.
TEST_F(HiddenInverse, UntickingTheTableKeepsTheTimesHiddenUntilTheirCardsLift) {
    Run("3");
    Run("2");
    ASSERT_TRUE(s.Click(Control::TableBox));
    EXPECT_TRUE(Read(s).dots.empty());
    EXPECT_EQ(s.GraphDescription(), "");
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::TableBox));
    EXPECT_TRUE(Logged("fill 714 360 27 27 6"));
    EXPECT_FALSE(Logged("print 714 360 [ 4]"));
    EXPECT_TRUE(Read(s).dots.empty());
    ASSERT_TRUE(s.ClickStage(720, 370));
    EXPECT_TRUE(Logged("print 714 360 [ 4]"));
    EXPECT_EQ(Read(s).dots, (std::vector<double>{3}));
}

// As in the 比例 lesson, a start covers the lifted cards again, and their
// dots go with them.
TEST_F(HiddenInverse, AStartCoversTheLiftedCardsAgain) {
    Run("3");
    ASSERT_TRUE(s.ClickStage(720, 370));
    ASSERT_EQ(Read(s).dots.size(), 1u);
    s.ClearLog();
    Run("2");
    EXPECT_TRUE(Logged("fill 714 360 27 27 6"));
    EXPECT_TRUE(Read(s).dots.empty());
    ASSERT_TRUE(s.ClickStage(720, 370));
    EXPECT_EQ(LastPrint(), "print 714 360 [ 4]");
}

// The key lifts in the table's order, whatever order the runs came in:
// x = 0.5 under the line comes between its neighbours.
TEST_F(HiddenInverse, TheKeyLiftsInTheOrderOfX) {
    for (const char* speed : {"6", "4", "2", ".5"}) Run(speed);
    std::vector<std::string> lifted;
    while (LiftNextCard(s.lesson)) lifted.push_back(LastPrint());
    ASSERT_EQ(lifted.size(), 4u);
    EXPECT_NE(lifted[0].find("[ 24]"), std::string::npos) << lifted[0];
    EXPECT_EQ(std::vector(lifted.begin() + 1, lifted.end()),
              (std::vector<std::string>{"print 642 360 [ 6]", "print 786 360 [ 3]", "print 930 360 [ 2]"}));
}

}  // namespace
}  // namespace hirei
