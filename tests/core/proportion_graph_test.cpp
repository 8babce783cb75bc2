#include "scene/proportion_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/track.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::Marks;
using testing::RecordingPort;

// The plane's grid in the pane's pixels: origin (196, 280), 28 pixels a step.
constexpr float kOriginX = 196;
constexpr float kOriginY = 280;
constexpr float kCell = 28;

struct Dot {
    float x;
    float y;
    float size;
    int colour;
};

std::vector<Dot> Dots(const std::vector<std::string>& drawing, float size) {
    std::vector<Dot> out;
    for (const std::string& e : drawing) {
        Dot d{};
        if (std::sscanf(e.c_str(), "graph-dot %f %f %f %d", &d.x, &d.y, &d.size, &d.colour) == 4 && d.size == size) {
            out.push_back(d);
        }
    }
    return out;
}
std::vector<Dot> Points(const RecordingPort& s) { return Dots(s.GraphDrawing(), 3); }
std::vector<Dot> MinuteDots(const RecordingPort& s) { return Dots(s.GraphDrawing(), 7); }

// The texts on the pane, as "x y [text]".
std::vector<std::string> Texts(const RecordingPort& s) {
    std::vector<std::string> out;
    for (const std::string& e : s.GraphDrawing()) {
        if (e.rfind("graph-text ", 0) == 0) out.push_back(e);
    }
    return out;
}

bool HasText(const RecordingPort& s, const std::string& entry) {
    const std::vector<std::string> texts = Texts(s);
    return std::find(texts.begin(), texts.end(), entry) != texts.end();
}

// A dot at minute m, k m km, on a plane of the given step.
::testing::AssertionResult DotAt(const Dot& d, double m, double km, double step) {
    const double x = kOriginX + m * kCell;
    const double y = kOriginY - km / step * kCell;
    if (std::fabs(d.x - x) < 1e-3 && std::fabs(d.y - y) < 1e-3 && d.colour == 12) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "dot at (" << d.x << ", " << d.y << ") colour " << d.colour
                                         << ", expected red at (" << x << ", " << y << ")";
}

class GraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        Load(s);
        ASSERT_TRUE(s.Click(Control::GraphBox));
    }
    void GoWest() { ASSERT_TRUE(s.Click(Control::WestOption)); }
    // Stops the run when the clock first shows minutes.
    void StopAt(const std::string& minutes) {
        s.When([this, minutes] { return s.ClockText() == minutes; }, [this] { s.Click(Control::StopButton); });
    }
    RecordingPort s;
};

struct ScaleCase {
    const char* speed;
    double step;
    const char* top_value;
};

TEST_F(GraphTest, TheYScaleIsTheSmallestOneTwoFiveStepWhoseSixStepsHoldSixMinutes) {
    const ScaleCase cases[] = {
        {" 1", 1, "6"},
        {" 2", 2, "12"},
        {" 3", 5, "30"},
        {" 4", 5, "30"},
        {" 5", 5, "30"},
        {"10", 10, "60"},
        {"20", 20, "120"},
        {"1.5", 2, "12"},
        {"0.5", 0.5, "3"},
        {"100", 100, "600"},
        {"0.3", 0.5, "3"},
        {"7", 10, "60"},
        {"0.01", 0.01, "0.06"},
        // A negative speed is scaled by its size; 0 like the speed 1.
        {"-2", 2, "12"},
        {"0", 1, "6"},
        // Beyond six of the largest step nothing larger is representable.
        {"1e308", 2e307, "1.2E+308"},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.speed);
        s.TypeSpeed(c.speed);
        ASSERT_TRUE(s.Click(Control::ResetButton));
        // Six steps up and down the y axis, beside the quadrants the line
        // leaves free: for a rising line the values up end left of it and
        // those down start right of it; a falling one (a negative speed
        // typed eastbound) has them the other way round.
        const bool rising = c.speed[0] != '-';
        const std::string top = std::string(c.top_value) + "]";
        EXPECT_TRUE(HasText(s, rising ? "graph-text 188 112 28 right [" + top : "graph-text 204 112 28 left [" + top));
        EXPECT_TRUE(
            HasText(s, rising ? "graph-text 204 448 28 left [−" + top : "graph-text 188 448 28 right [−" + top));
        // The minutes are the same on every plane: after Ａ on the side of
        // the x axis the line leaves free, before it on the other.
        EXPECT_TRUE(HasText(s, rising ? "graph-text 364 298 28 centre [6]" : "graph-text 364 262 28 centre [6]"));
        EXPECT_TRUE(HasText(s, rising ? "graph-text 36 262 28 right [−6]" : "graph-text 36 298 28 right [−6]"));
    }
}

TEST_F(GraphTest, TheEmptyPlaneHasItsAxesNamesAndNoRedOrFormula) {
    const std::vector<std::string> drawing = s.GraphDrawing();
    EXPECT_TRUE(s.GraphShown());
    EXPECT_TRUE(HasText(s, "graph-text 398 327 24 right [x（分）]"));
    EXPECT_TRUE(HasText(s, "graph-text 196 76 24 centre [y（km）]"));
    EXPECT_TRUE(HasText(s, "graph-text 204 298 28 left [O]"));
    EXPECT_EQ(Dots(drawing, 3).size() + Dots(drawing, 7).size(), 0u);
    for (const std::string& e : drawing) {
        EXPECT_FALSE(e.size() > 3 && e.compare(e.size() - 3, 3, " 12") == 0) << e;
    }
    // Thirteen grey grid lines each way, the two black axes and their arrows.
    long grey = 0;
    long black = 0;
    for (const std::string& e : drawing) {
        if (e.rfind("graph-line ", 0) != 0) continue;
        grey += e.compare(e.size() - 2, 2, " 7") == 0;
        black += e.compare(e.size() - 2, 2, " 0") == 0;
    }
    EXPECT_EQ(grey, 26);
    EXPECT_EQ(black, 6);
    EXPECT_EQ(s.GraphDescription(), "");
}

TEST_F(GraphTest, ARunWithOnlyTheGraphIsABoardRunThatPlotsEveryFrameFromPointA) {
    for (const Direction d : {Direction::East, Direction::West}) {
        SCOPED_TRACE(d == Direction::East ? "east" : "west");
        if (d == Direction::West) GoWest();
        const double sign = d == Direction::East ? 1 : -1;
        // The first point is plotted in the frame in which the front reaches Ａ.
        const Picture train = TrainOf(d);
        const float front_on_a = d == Direction::East ? 377 : 500;
        const float before_a = front_on_a - static_cast<float>(sign);
        s.When([&] { return s.PictureLeft(train) == before_a; }, [this] { EXPECT_TRUE(Points(s).empty()); });
        s.When([&] { return s.PictureLeft(train) == front_on_a; }, [this] { EXPECT_EQ(Points(s).size(), 1u); });
        ASSERT_TRUE(s.Click(Control::StartButton));
        EXPECT_TRUE(Marks(s).empty()) << "nothing on the board";
        EXPECT_TRUE(s.Enabled(Control::StopButton)) << "a board run";
        // Fronts 0 and 2 to 600 pixels past Ａ (the run's first timed frame
        // moves two pixels on); the later ones lie beyond six minutes.
        const std::vector<Dot> points = Points(s);
        ASSERT_EQ(points.size(), 600u);
        for (const Dot& p : points) {
            const double minutes = (p.x - kOriginX) / kCell;
            EXPECT_GE(minutes, -1e-6);
            EXPECT_NEAR(kOriginY - p.y, sign * minutes * kCell, 1e-3) << "off the line y = 2x";
            EXPECT_EQ(p.colour, 12);
        }
        const std::vector<Dot> dots = MinuteDots(s);
        ASSERT_EQ(dots.size(), 5u);
        for (int m = 0; m <= 4; ++m) EXPECT_TRUE(DotAt(dots[m], m, sign * 2 * m, 2));
        EXPECT_EQ(s.GraphDescription(), d == Direction::East ? "y = 2x" : "y = −2x");
    }
}

TEST_F(GraphTest, TheFormulaAppearsWithTheSecondDotInTheUpperLeft) {
    struct FormulaCase {
        const char* speed;
        Direction direction;
        const char* formula;
    };
    const FormulaCase cases[] = {
        {" 2", Direction::East, "y = 2x"},    {" 2", Direction::West, "y = −2x"}, {" 1", Direction::East, "y = x"},
        {"1.5", Direction::East, "y = 1.5x"}, {"-1", Direction::East, "y = −x"},  {"-2", Direction::West, "y = 2x"},
        {"0", Direction::East, "y = 0"},
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + (c.direction == Direction::East ? " east" : " west"));
        s.TypeSpeed(c.speed);
        ASSERT_TRUE(s.Click(c.direction == Direction::East ? Control::EastOption : Control::WestOption));
        ASSERT_TRUE(s.Click(Control::ResetButton));
        s.When([this] { return s.ClockText() == " 0"; },
               [this] { EXPECT_EQ(s.GraphDescription(), "") << "one dot is no line yet"; });
        s.ClearLog();
        ASSERT_TRUE(s.Click(Control::StartButton));
        const std::string formula = "graph-text 12 40 28 left [" + std::string(c.formula) + "]";
        const auto printed = std::find(s.log.begin(), s.log.end(), formula);
        ASSERT_NE(printed, s.log.end());
        EXPECT_EQ(std::count(s.log.begin(), s.log.end(), formula), 1);
        // Printed right after the dot of minute 1.
        EXPECT_EQ(std::count_if(s.log.begin(), printed,
                                [](const std::string& e) { return e.find(" 7 12") != std::string::npos; }),
                  2);
        EXPECT_EQ(s.GraphDescription(), c.formula);
    }
}

TEST_F(GraphTest, StepsPlotEveryFrameAndADotAtEachMarkedMinuteBeforeATooOnTheSameLine) {
    StopAt(" 2");
    ASSERT_TRUE(s.Click(Control::StartButton));
    // Back to minute 1, 0 and -1; the dots of 1 and 0 stand already.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.Click(Control::BackButton));
    EXPECT_EQ(s.ClockText(), "-1");
    const std::vector<Dot> dots = MinuteDots(s);
    ASSERT_EQ(dots.size(), 4u);
    EXPECT_TRUE(DotAt(dots.back(), -1, -2, 2)) << "below and left of the origin";
    long before_a = 0;
    for (const Dot& p : Points(s)) {
        const double minutes = (p.x - kOriginX) / kCell;
        before_a += minutes < 0;
        EXPECT_NEAR(kOriginY - p.y, minutes * kCell, 1e-3);
    }
    EXPECT_EQ(before_a, 100) << "one point a pixel from Ａ back to minute -1";
    // Stepping on past six minutes draws nothing beyond the plane.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(s.Click(Control::ForwardButton));
    EXPECT_EQ(s.ClockText(), " 7");
    for (const Dot& p : Points(s)) EXPECT_LE(p.x, kOriginX + 6 * kCell + 1e-3);
    EXPECT_EQ(MinuteDots(s).size(), 6u) << "minutes -1 to 4: a step forward marks up to 4";
}

TEST_F(GraphTest, ASpeedTypedDuringARunThatLeavesThePlaneReScalesItAndRedrawsEveryPoint) {
    s.When([this] { return s.ClockText() == " 2"; }, [this] { s.TypeSpeed("10"); });
    ASSERT_TRUE(s.Click(Control::StartButton));
    // Up to 10 x 6 = 60 km: the step 10.
    EXPECT_TRUE(HasText(s, "graph-text 188 112 28 right [60]"));
    const std::vector<Dot> dots = MinuteDots(s);
    ASSERT_EQ(dots.size(), 5u);
    EXPECT_TRUE(DotAt(dots[1], 1, 2, 10)) << "drawn again at the new scale";
    EXPECT_TRUE(DotAt(dots[4], 4, 40, 10));
    for (const Dot& p : Points(s)) {
        EXPECT_GE(p.y, kOriginY - 6 * kCell - 1e-3);
        EXPECT_LE(p.y, kOriginY + 1e-3);
    }
    EXPECT_EQ(s.GraphDescription(), "y = 10x") << "the latest dot's line";
    // A smaller speed keeps the plane.
    s.ClearLog();
    s.When([this] { return s.ClockText() == " 0"; }, [this] { s.TypeSpeed(" 1"); });
    s.TypeSpeed("10");
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "graph-clear"), 1) << "only the start's";
}

TEST_F(GraphTest, PointsLastUntilAResetOrAStartAndShowAgainWhenTheBoxIsTickedAgain) {
    StopAt(" 3");
    ASSERT_TRUE(s.Click(Control::StartButton));
    std::vector<std::string> shown = s.GraphDrawing();
    std::sort(shown.begin(), shown.end());
    ASSERT_EQ(MinuteDots(s).size(), 4u);

    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::GraphBox));
    // With no board box left ticked, the steps lock as for the other boxes.
    EXPECT_EQ(s.log, (std::vector<std::string>{"click GraphBox", "graph-show 0", "disable StopButton",
                                               "disable ForwardButton", "disable BackButton"}));
    ASSERT_TRUE(s.Click(Control::GraphBox));
    std::vector<std::string> again = s.GraphDrawing();
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, shown);
    EXPECT_EQ(s.GraphDescription(), "y = 2x");

    for (Control reset : {Control::ResetButton, Control::WestOption, Control::SpeedBox, Control::StartButton}) {
        SCOPED_TRACE(testing::ControlName(reset));
        ASSERT_TRUE(s.Click(Control::EastOption));
        StopAt(" 3");
        ASSERT_TRUE(s.Click(Control::StartButton));
        ASSERT_EQ(MinuteDots(s).size(), 4u);
        if (reset == Control::SpeedBox) {
            ASSERT_TRUE(s.PickSpeed(" 2"));
        } else if (reset == Control::StartButton) {
            // Cleared at the start, before the front reaches Ａ again.
            s.When([this] { return s.PictureLeft(Picture::EastTrain) == 0; },
                   [this] { EXPECT_TRUE(Points(s).empty()); });
            ASSERT_TRUE(s.Click(Control::StartButton));
            continue;
        } else {
            ASSERT_TRUE(s.Click(reset));
        }
        EXPECT_TRUE(Points(s).empty());
        EXPECT_TRUE(MinuteDots(s).empty());
        EXPECT_EQ(s.GraphDescription(), "");
    }
}

TEST_F(GraphTest, ThePaneNeedNotBeShownForTheGraphToGrowNorForAPlainRunToStayPlain) {
    // Unticked, a board run draws nothing on the pane yet plots: ticking shows it all.
    ASSERT_TRUE(s.Click(Control::GraphBox));
    s.SetCheck(Control::NumberLineBox, 1);
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::StartButton));
    for (const std::string& e : s.log) EXPECT_NE(e.rfind("graph-", 0), 0u) << e;
    ASSERT_TRUE(s.Click(Control::GraphBox));
    EXPECT_EQ(MinuteDots(s).size(), 5u);
    EXPECT_EQ(Points(s).size(), 600u);

    // With no box ticked at all the run neither stops nor plots.
    s.SetCheck(Control::NumberLineBox, 0);
    ASSERT_TRUE(s.Click(Control::GraphBox));
    s.ClearLog();
    ASSERT_TRUE(s.Click(Control::StartButton));
    ASSERT_TRUE(s.Click(Control::GraphBox));
    EXPECT_TRUE(Points(s).empty());
    EXPECT_TRUE(s.Entries("enable StopButton").empty());
}

}  // namespace
}  // namespace hirei
