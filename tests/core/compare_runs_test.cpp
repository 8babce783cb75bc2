/*
 * Checks which lines, formulas and scale numbers the graph shows when earlier runs are kept beside
 * the current one. Each test drives the lesson through a RecordingPort by clicks and typed speeds,
 * then reads the result back from the text entries of GraphDrawing and from GraphDescription. The
 * helpers pick lines out of those entries by palette number and turn their pixels back into
 * minutes and km. The fixture ticks the graph and compare boxes before every test, so runs are
 * kept from the first start on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

// The palette numbers of the kept runs' lines: blue, green, vermilion and
// purple.
constexpr int kKeptColours[] = {1, 2, 4, 5};

// One graph-line entry: a start point in pane pixels, the offset from there to the end point (not
// the end itself), the width and the palette number.
struct Piece {
    float x, y, dx, dy, width;
    int colour;
};

std::vector<Piece> LinesOf(const RecordingPort& s, int colour) {
    std::vector<Piece> out;
    for (const std::string& e : s.GraphDrawing()) {
        Piece p{};
        // Entries of other kinds fail to give all six values and drop out here, so the colour is
        // compared only once it has been read.
        if (std::sscanf(e.c_str(), "graph-line %f %f %f %f %f %d", &p.x, &p.y, &p.dx, &p.dy, &p.width, &p.colour) ==
                6 &&
            p.colour == colour) {
            out.push_back(p);
        }
    }
    return out;
}

// The brackets make the match one of the whole text: "6" finds [6] but not [60], which lets the
// tests tell the scales apart.
bool HasText(const RecordingPort& s, const std::string& text) {
    for (const std::string& e : s.GraphDrawing()) {
        if (e.rfind("graph-text ", 0) == 0 && e.find("[" + text + "]") != std::string::npos) return true;
    }
    return false;
}

int KeptLinePieces(const RecordingPort& s) {
    int pieces = 0;
    for (int colour : kKeptColours) pieces += static_cast<int>(LinesOf(s, colour).size());
    return pieces;
}

// Every piece of a line lies on y = k x of a plane of y step step, whose
// origin is pane pixel (196, 280) and whose steps are 28 pixels.
::testing::AssertionResult OnLine(const std::vector<Piece>& pieces, double k, double step) {
    // Without this, a line that was never drawn would pass, since the loop below would have
    // nothing to refuse.
    if (pieces.empty()) return ::testing::AssertionFailure() << "no line";
    for (const Piece& p : pieces) {
        for (const auto& [x, y] : {std::pair{p.x, p.y}, std::pair{p.x + p.dx, p.y + p.dy}}) {
            // At step 5 the pixel (224, 268.8) gives 28 / 28 = 1 minute and 11.2 / 28 x 5 = 2 km,
            // a point of y = 2x. The tolerance grows with the step, so it stays a thousandth of a
            // grid step on any scale.
            const double minutes = (x - 196) / 28.0;
            const double km = (280 - y) / 28.0 * step;
            if (std::fabs(km - k * minutes) > 1e-3 * step) {
                return ::testing::AssertionFailure() << "(" << minutes << ", " << km << ") is off y = " << k << "x";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class CompareRuns : public ::testing::Test {
protected:
    void SetUp() override {
        Load(s);
        ASSERT_TRUE(s.Click(Control::GraphBox));
        ASSERT_TRUE(s.Click(Control::CompareBox));
    }
    // A run at the speed typed in the speed box, in the direction chosen.
    void RunAt(const std::string& speed, Control direction = Control::EastOption) {
        s.TypeSpeed(speed);
        ASSERT_TRUE(s.Click(direction));
        ASSERT_TRUE(s.Click(Control::StartButton));
    }
    RecordingPort s;
};

TEST_F(CompareRuns, TwoEastThreeEastAndTwoWestLeaveTheEarlierLinesInTheirColoursWithTheirFormulas) {
    RunAt(" 2");
    // A new speed resets the board and keeps the run on the graph.
    ASSERT_TRUE(s.PickSpeed(" 3"));
    // y = 2x alone reaches 12 km at minute 6; the 18 km of the picked speed move it to step 5
    // before any start.
    EXPECT_TRUE(OnLine(LinesOf(s, 1), 2, 5)) << "the plane takes the step of 3 at once";
    EXPECT_TRUE(HasText(s, "y = 2x"));
    ASSERT_TRUE(s.Click(Control::StartButton));
    RunAt(" 2", Control::WestOption);
    // 3 x 6 = 18 km needs the step 5 of the kept y = 3x.
    EXPECT_TRUE(HasText(s, "30"));
    EXPECT_TRUE(OnLine(LinesOf(s, 1), 2, 5));
    EXPECT_TRUE(OnLine(LinesOf(s, 2), 3, 5));
    EXPECT_TRUE(LinesOf(s, 4).empty() && LinesOf(s, 5).empty()) << "two runs kept";
    EXPECT_TRUE(HasText(s, "y = 2x"));
    EXPECT_TRUE(HasText(s, "y = 3x"));
    // The minus is the sign U+2212, not a hyphen, so an expected text typed with "-" would not
    // match.
    EXPECT_TRUE(HasText(s, "y = −2x")) << "the current run's formula";
    EXPECT_EQ(s.GraphDescription(), "y = 2x、y = 3x、y = −2x");
}

// The speeds are far apart on purpose: a kept y = 10x would reach 60 at minute 6 and put that
// number on the axis, while y = x needs only 6.
TEST_F(CompareRuns, UntickedTheBoxKeepsNoRunAsBefore) {
    ASSERT_TRUE(s.Click(Control::CompareBox));
    RunAt("10");
    RunAt(" 1");
    EXPECT_EQ(KeptLinePieces(s), 0);
    EXPECT_EQ(s.GraphDescription(), "y = x");
    EXPECT_FALSE(HasText(s, "60")) << "the step of 1 alone";
    EXPECT_TRUE(HasText(s, "6"));
}

TEST_F(CompareRuns, AFifthRunDropsTheOldestAndATypedSpeedIsKeptAsTyped) {
    // The fifth run has four kept before it, so all five formulas show; the sixth start is the
    // first to push one out.
    for (const char* speed : {"0.5", " 1", " 2", " 3", " 4"}) RunAt(speed);
    EXPECT_EQ(s.GraphDescription(), "y = 0.5x、y = x、y = 2x、y = 3x、y = 4x");
    EXPECT_TRUE(HasText(s, "y = 0.5x"));
    RunAt(" 5");
    EXPECT_EQ(s.GraphDescription(), "y = x、y = 2x、y = 3x、y = 4x、y = 5x");
    EXPECT_FALSE(HasText(s, "y = 0.5x"));
    // Each of the four in its own colour, none twice.
    for (int colour : kKeptColours) EXPECT_FALSE(LinesOf(s, colour).empty()) << "colour " << colour;
}

// The description lists y = 3x first because the repeated y = 2x counts as the current run, which
// comes last. The line of 3 keeps colour 2 although colour 1 is not drawn.
TEST_F(CompareRuns, ARunOfTheCurrentSlopeIsDrawnOnceByTheCurrentRun) {
    RunAt(" 2");
    RunAt(" 3");
    RunAt(" 2");
    EXPECT_EQ(s.GraphDescription(), "y = 3x、y = 2x");
    EXPECT_TRUE(LinesOf(s, 1).empty()) << "y = 2x is the current run";
    EXPECT_TRUE(OnLine(LinesOf(s, 2), 3, 5));
}

// A way of dropping the kept runs, with the name that a failure prints. The actions return void,
// as ASSERT_TRUE needs, and a failed one leaves only the action, not the test.
struct ClearCase {
    const char* name;
    std::function<void(RecordingPort&)> act;
};

TEST_F(CompareRuns, ResetUntickingAndASwitchOfLessonDropThemAndTheScaleFollowsTheCurrentRunAgain) {
    const ClearCase cases[] = {
        {"初期設定", [](RecordingPort& r) { ASSERT_TRUE(r.Click(Control::ResetButton)); }},
        {"くらべる unticked", [](RecordingPort& r) { ASSERT_TRUE(r.Click(Control::CompareBox)); }},
        {"反比例 and back",
         [](RecordingPort& r) {
             ASSERT_TRUE(r.Click(Control::InverseOption));
             ASSERT_TRUE(r.Click(Control::ProportionOption));
             // This case makes a run of its own at 1 after the switch back, so that the checks on
             // the scale find y = x as the current run.
             r.TypeSpeed(" 1");
             ASSERT_TRUE(r.Click(Control::StartButton));
         }},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one port and follow one another, so the unticking case leaves the box
        // off for the next.
        if (!s.Ticked(Control::CompareBox)) ASSERT_TRUE(s.Click(Control::CompareBox));
        RunAt("10");
        RunAt(" 1");
        // Makes sure there is something to drop; otherwise the zero expected after the action
        // would prove nothing.
        ASSERT_GT(KeptLinePieces(s), 0);
        EXPECT_TRUE(HasText(s, "60")) << "the kept y = 10x's scale";
        c.act(s);
        EXPECT_EQ(KeptLinePieces(s), 0);
        EXPECT_FALSE(HasText(s, "y = 10x"));
        EXPECT_FALSE(HasText(s, "60"));
        EXPECT_TRUE(HasText(s, "6")) << "the step of 1";
        // Nothing comes back with the next run.
        RunAt(" 2");
        EXPECT_FALSE(HasText(s, "y = 10x"));
        EXPECT_EQ(s.GraphDescription().find("10x"), std::string::npos);
    }
}

TEST_F(CompareRuns, WithCardsDownAKeptRunShowsWhileTheCurrentRunsCoveredValuesStayCovered) {
    ASSERT_TRUE(s.Click(Control::TableBox));
    RunAt(" 2");
    // Ticked only after the first run, so that run's values were never covered, while the next
    // run's go under the table's cards.
    ASSERT_TRUE(s.Click(Control::HideBox));
    RunAt(" 3");
    EXPECT_TRUE(OnLine(LinesOf(s, 1), 2, 5));
    EXPECT_TRUE(HasText(s, "y = 2x"));
    EXPECT_FALSE(HasText(s, "y = 3x"));
    EXPECT_EQ(s.GraphDescription(), "y = 2x");
    // The current run's values are under cards: none of its red dots shows.
    int red_dots = 0;
    for (const std::string& e : s.GraphDrawing()) {
        // The size test comes first because size() - 5 is unsigned and would wrap on a shorter
        // entry. Each match adds 1.
        red_dots += e.rfind("graph-dot ", 0) == 0 && e.size() > 5 && e.compare(e.size() - 5, 5, " 7 12") == 0;
    }
    EXPECT_EQ(red_dots, 0);
}

TEST_F(CompareRuns, UntickedInARunTheKeptRunsGoAndTheRunGoesOn) {
    RunAt("10");
    s.TypeSpeed(" 1");
    // Set before the start, since the run plays out inside that click. At minute 2 some dots
    // already stand on the scale of y = 10x, so the change of scale comes in mid-run.
    s.When([this] { return s.ClockText() == " 2"; }, [this] { ASSERT_TRUE(s.Click(Control::CompareBox)); });
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_EQ(KeptLinePieces(s), 0);
    EXPECT_EQ(s.GraphDescription(), "y = x");
    EXPECT_FALSE(HasText(s, "60")) << "the step of 1 again";
    int red_dots = 0;
    for (const std::string& e : s.GraphDrawing()) {
        red_dots += e.rfind("graph-dot ", 0) == 0 && e.size() > 5 && e.compare(e.size() - 5, 5, " 7 12") == 0;
    }
    EXPECT_EQ(red_dots, 5) << "minutes 0 to 4 of the run, drawn afresh on the new scale";
}

}  // namespace
}  // namespace hirei
