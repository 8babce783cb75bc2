#include "scene/kept_runs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

TEST(KeptRuns, FourStandInTheOrderKeptAndAFifthDropsTheOldest) {
    KeptRuns kept;
    for (double k : {2.0, 3.0, 0.5, -2.0}) Keep(kept, RunOf(k));
    EXPECT_EQ(Slopes(kept), (std::vector<double>{2, 3, 0.5, -2}));
    EXPECT_EQ(KeptFormulas(kept), "y = 2x、y = 3x、y = 0.5x、y = −2x");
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
                EXPECT_FALSE(a.dash == b.dash && a.gap == b.gap) << "after keeping " << k;
            }
        }
    }
    const Colour current_run = Colour::Red;
    for (const KeptRun& r : kept.runs) EXPECT_NE(StyleOf(r).colour, current_run);
}

TEST(KeptRuns, TheScaleHoldsTheSteepestKeptLineOnThePlanesMinutes) {
    KeptRuns kept;
    EXPECT_EQ(KeptReach(kept), 0);
    Keep(kept, RunOf(2));
    Keep(kept, {.k = -7, .from_x = -3, .to_x = 100});
    EXPECT_DOUBLE_EQ(KeptReach(kept), 42) << "-7 at the plane's last minute 6";
}

// Keeps the shapes the pane is given, to measure them.
struct ShapePort : RecordingPort {
    std::vector<GraphShape> shapes;
    void GraphDraw(const GraphShape& shape) override {
        shapes.push_back(shape);
        RecordingPort::GraphDraw(shape);
    }
};

TEST(KeptRuns, ALineThatLeavesThePlaneStopsAtItsEdge) {
    KeptRuns kept;
    // y = 5x on a plane of step 2 reaches 12 km at 2.4 minutes.
    Keep(kept, {.k = 5, .from_x = 0, .to_x = 6, .dot_xs = {0, 1, 2, 3, 4}});
    ShapePort s;
    DrawKeptRuns(s, kept, 2);
    float highest = 1e9;
    float rightmost = 0;
    for (const GraphShape& shape : s.shapes) {
        if (shape.kind != GraphShape::Kind::Line) continue;
        highest = std::min({highest, shape.y, shape.y + shape.dy});
        rightmost = std::max({rightmost, shape.x, shape.x + shape.dx});
    }
    // The plane's top is pane row 112; 2.4 minutes is pane column 196 + 2.4 * 28.
    EXPECT_NEAR(highest, 112, 0.01);
    EXPECT_NEAR(rightmost, 196 + 2.4 * 28, 0.01);
    int dots = 0;
    for (const GraphShape& shape : s.shapes) dots += shape.kind == GraphShape::Kind::Dot;
    EXPECT_EQ(dots, 3) << "minutes 0, 1 and 2 only";
}

TEST(KeptRuns, FormulasStandBesideTheirLinesAndCoverNoOtherTextNorAnAxisLabel) {
    for (const std::vector<double>& slopes : {std::vector<double>{2, 3, 0.5, -2}, std::vector<double>{1, 1.5, 2, 2.5},
                                              std::vector<double>{-1, -2, -3, -0.5}}) {
        KeptRuns kept;
        for (double k : slopes) Keep(kept, RunOf(k));
        ShapePort s;
        DrawKeptRuns(s, kept, 5);
        std::vector<GraphShape> texts;
        for (const GraphShape& shape : s.shapes) {
            if (shape.kind == GraphShape::Kind::Text) texts.push_back(shape);
        }
        ASSERT_EQ(texts.size(), 4u) << "every formula finds a place";
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const GraphShape& t = texts[i];
            // Inside the plane, clear of the y axis's values left of x = 0 and of
            // the x axis's values under y = 0, and of the current run's formula.
            const float top = t.y - t.size / 2;
            const float bottom = t.y + t.size / 2;
            EXPECT_GE(top, 104) << t.text;
            EXPECT_LE(bottom, 448) << t.text;
            EXPECT_FALSE(top < 304 && bottom > 282 && t.x < 400) << t.text << " over the x axis's values";
            EXPECT_FALSE(top < 60 && t.x < 230) << t.text << " over the current run's formula";
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const GraphShape& u = texts[j];
                const bool rows_meet = std::fabs(t.y - u.y) < t.size;
                const bool columns_meet = std::fabs(t.x - u.x) < 0.62f * t.size * 7;
                EXPECT_FALSE(rows_meet && columns_meet) << t.text << " and " << u.text;
            }
        }
    }
}

}  // namespace
}  // namespace hirei
