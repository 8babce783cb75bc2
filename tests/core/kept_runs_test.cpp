#include "scene/kept_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scene/graph_marks.h"
#include "scene/graph_plane.h"
#include "scene/graph_texts.h"
#include "support/recording_port.h"

namespace hirei {
namespace {

using testing::RecordingPort;

KeptRun RunOf(double k) { return {.k = k, .from_x = 0, .to_x = 6, .dot_xs = {0, 1, 2, 3, 4}}; }

std::vector<double> Slopes(const KeptRuns& kept) {
    std::vector<double> out;
    for (const KeptRun& r : kept.runs) out.push_back(r.k);
    return out;
}

// No kept run has this slope.
constexpr double kOtherSlope = 100;

TEST(KeptRuns, FourStandInTheOrderKeptAndAFifthDropsTheOldest) {
    KeptRuns kept;
    for (double k : {2.0, 3.0, 0.5, -2.0}) Keep(kept, RunOf(k));
    EXPECT_EQ(Slopes(kept), (std::vector<double>{2, 3, 0.5, -2}));
    EXPECT_EQ(KeptFormulas(kept, kOtherSlope), "y = 2x、y = 3x、y = 0.5x、y = −2x");
    // The current run draws its own line: its formula is not said twice.
    EXPECT_EQ(KeptFormulas(kept, 3), "y = 2x、y = 0.5x、y = −2x");
    Keep(kept, RunOf(1));
    EXPECT_EQ(Slopes(kept), (std::vector<double>{3, 0.5, -2, 1}));
    // The same line again moves to the end rather than standing twice.
    Keep(kept, RunOf(0.5));
    EXPECT_EQ(Slopes(kept), (std::vector<double>{3, -2, 1, 0.5}));
}

TEST(KeptRuns, TheRunsThatStandNeverShareAColourOrADash) {
    KeptRuns kept;
    for (double k : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 4.0, 8.0}) {
        Keep(kept, RunOf(k));
        for (std::size_t i = 0; i < kept.runs.size(); ++i) {
            for (std::size_t j = i + 1; j < kept.runs.size(); ++j) {
                const KeptRunStyle& a = StyleOf(kept.runs[i]);
                const KeptRunStyle& b = StyleOf(kept.runs[j]);
                EXPECT_NE(a.colour, b.colour) << "after keeping " << k;
                EXPECT_NE(a.pattern, b.pattern) << "after keeping " << k;
            }
        }
    }
    for (const KeptRun& r : kept.runs) EXPECT_NE(StyleOf(r).colour, Colour::Red) << "the current run's colour";
}

TEST(KeptRuns, TheScaleHoldsTheSteepestKeptLineOnThePlanesMinutes) {
    KeptRuns kept;
    EXPECT_EQ(KeptReach(kept), 0);
    Keep(kept, RunOf(2));
    Keep(kept, {.k = -7, .from_x = -3, .to_x = 100, .dot_xs = {}});
    EXPECT_DOUBLE_EQ(KeptReach(kept), 42) << "-7 at the plane's last minute 6";
}

// Keeps the shapes the pane is given, to measure them.
struct ShapePort : RecordingPort {
    std::vector<GraphShape> shapes;
    void GraphDraw(const GraphShape& shape) override {
        shapes.push_back(shape);
        RecordingPort::GraphDraw(shape);
    }
    std::vector<GraphShape> Of(GraphShape::Kind kind) const {
        std::vector<GraphShape> out;
        std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(out),
                     [kind](const GraphShape& s) { return s.kind == kind; });
        return out;
    }
};

TEST(KeptRuns, ALineThatLeavesThePlaneStopsAtItsEdgeAndSoDoItsDots) {
    KeptRuns kept;
    // y = 5x on a plane of step 2 reaches 12 km at 2.4 minutes.
    Keep(kept, {.k = 5, .from_x = 0, .to_x = 6, .dot_xs = {0, 1, 2, 3, 4}});
    ShapePort s;
    DrawKeptRuns(s, kept, {.step = 2, .current_k = 1, .texts = {}});
    float highest = 1e9;
    float rightmost = 0;
    for (const GraphShape& line : s.Of(GraphShape::Kind::Line)) {
        highest = std::min({highest, line.y, line.y + line.dy});
        rightmost = std::max({rightmost, line.x, line.x + line.dx});
        EXPECT_EQ(line.colour, Colour::Blue);
    }
    // The plane's top is pane row 112; 2.4 minutes is pane column 196 + 2.4 * 28.
    EXPECT_NEAR(highest, 112, 0.01);
    EXPECT_NEAR(rightmost, 196 + 2.4 * 28, 0.01);
    EXPECT_EQ(s.Of(GraphShape::Kind::Dot).size(), 3u) << "minutes 0, 1 and 2 only";
}

TEST(KeptRuns, ALineIsBrokenWhereItWouldCrossATextAndDashedElsewhere) {
    KeptRuns kept;
    Keep(kept, RunOf(1));
    // A text of 28 pixels centred on y = x at minute 2, (252, 224) on a plane
    // of step 1.
    const std::vector<GraphShape> texts = {TextShape(252, 224, 28, Align::Centre, "12")};
    ShapePort s;
    DrawKeptRuns(s, kept, {.step = 1, .current_k = -1, .texts = texts});
    const std::vector<GraphShape> lines = s.Of(GraphShape::Kind::Line);
    ASSERT_GT(lines.size(), 5u) << "a dashed line";
    bool before = false;
    bool after = false;
    for (const GraphShape& line : lines) {
        const float left = std::min(line.x, line.x + line.dx);
        const float right = std::max(line.x, line.x + line.dx);
        // The two digits are at most 36 pixels wide, 234 to 270.
        EXPECT_FALSE(right > 240 && left < 264) << "through the text at " << left << " to " << right;
        before = before || right <= 240;
        after = after || left >= 264;
    }
    EXPECT_TRUE(before && after) << "the line goes on past the text";
}

// The room a text of the pane takes, judged here: its height, and half of it
// for each character's width, which is less than any glyph of the face but
// the narrowest.
struct Room {
    float left, top, right, bottom;
};
Room RoomOf(const GraphShape& text) {
    std::size_t characters = 0;
    for (const char c : text.text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const float width = 0.5f * text.size * static_cast<float>(characters);
    float left = text.x;
    if (text.align == Align::Centre) left -= width / 2;
    if (text.align == Align::Right) left -= width;
    return {left, text.y - text.size / 2, left + width, text.y + text.size / 2};
}
bool Meet(const Room& a, const Room& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct PlaceCase {
    const char* name;
    std::vector<double> kept;
    double current_k;
    double step;
};

TEST(KeptRuns, FormulasStandOnThePlaneBesideTheirLinesClearOfEveryTextAndOfTheirOwnLine) {
    const PlaceCase cases[] = {
        {"2, 3 and -2 then 0.5", {2, 3, -2}, 0.5, 5}, {"four rising", {1, 1.5, 2, 2.5}, 3, 5},
        {"four falling", {-1, -2, -3, -0.5}, -4, 5},  {"both ways", {2, -2, 4, -4}, 1, 5},
        {"steep and flat", {20, 1, -0.5}, 2, 20},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        KeptRuns kept;
        for (double k : c.kept) Keep(kept, RunOf(k));
        std::vector<GraphShape> texts = PlaneTexts(c.step, kProportionAxes, DiagonalOf(c.current_k));
        texts.push_back(GraphFormulaShape(GraphFormula(c.current_k)));
        ShapePort s;
        DrawKeptRuns(s, kept, {.step = c.step, .current_k = c.current_k, .texts = texts});
        const std::vector<GraphShape> formulas = s.Of(GraphShape::Kind::Text);
        ASSERT_EQ(formulas.size(), c.kept.size()) << "every formula finds a place";
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            const GraphShape& f = formulas[i];
            EXPECT_EQ(f.text, GraphFormula(c.kept[i]));
            const Room room = RoomOf(f);
            // On the grid, columns 28 to 364 and rows 112 to 448, or right of
            // it to the pane's edge as the x axis's name.
            EXPECT_GE(room.left, 28) << f.text;
            EXPECT_LE(room.right, 400) << f.text;
            EXPECT_GE(room.top, 112) << f.text;
            EXPECT_LE(room.bottom, 448) << f.text;
            for (const GraphShape& t : texts) EXPECT_FALSE(Meet(room, RoomOf(t))) << f.text << " over " << t.text;
            for (std::size_t j = i + 1; j < formulas.size(); ++j) {
                EXPECT_FALSE(Meet(room, RoomOf(formulas[j]))) << f.text << " over " << formulas[j].text;
            }
            // Beside its own line, and not crossed by it: the line comes
            // within a text's height and a half of the formula.
            double nearest = 1e9;
            for (double m = 0; m <= 6; m += 0.01) {
                const double x = 196 + m * 28;
                const double y = 280 - c.kept[i] * m / c.step * 28;
                const double dx = std::max({room.left - x, 0.0, x - room.right});
                const double dy = std::max({room.top - y, 0.0, y - room.bottom});
                if (y >= 112 && y <= 448) nearest = std::min(nearest, std::hypot(dx, dy));
            }
            EXPECT_LT(nearest, 1.5 * f.size) << f.text << " far from its line";
            // Its line runs from minute 0 to 6, pane columns 196 to 364.
            for (float x = std::max(room.left, 196.0f); x <= std::min(room.right, 364.0f); x += 1) {
                const double y = 280 - c.kept[i] * ((x - 196) / 28) / c.step * 28;
                EXPECT_FALSE(y > room.top && y < room.bottom) << f.text << " crossed by its own line";
            }
        }
    }
}

}  // namespace
}  // namespace hirei
