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

// A line of the plane as a test sees it: y = k x from minute from to
// minute to, pane points every hundredth of a minute on the plane.
std::vector<std::pair<double, double>> PanePoints(double k, double from, double to, double step) {
    std::vector<std::pair<double, double>> out;
    for (double m = from; m <= to + 1e-9; m += 0.01) {
        const double x = 196 + m * 28;
        const double y = 280 - k * m / step * 28;
        if (y >= 112 && y <= 448) out.emplace_back(x, y);
    }
    return out;
}
double DistanceTo(const Room& room, const std::vector<std::pair<double, double>>& line) {
    double nearest = 1e9;
    for (const auto& [x, y] : line) {
        const double dx = std::max({room.left - x, 0.0, x - room.right});
        const double dy = std::max({room.top - y, 0.0, y - room.bottom});
        nearest = std::min(nearest, std::hypot(dx, dy));
    }
    return nearest;
}

// Clear: each formula can be nearer its own line than any other, with no
// other line, axis or dot under it. Crowded: one between two lines that
// leave no room for it breaks the other line, nearer to that. Packed: a
// formula may stand under the current run's trace, over an axis or a dot
// too.
enum class Room_ { Clear, Crowded, Packed };

struct TiedCase {
    const char* name;
    std::vector<double> kept;
    // The last minute each kept run reached.
    double to_x;
    double current_k;
    double step;
    // How much room the plane leaves for the formulas: between lines of
    // close slopes there is none for a text, and the x axis's values and
    // name take what there is beside a low one.
    Room_ room;
};

// Each kept formula reads as its own line's: nearer to it than to any other
// line, the current run's across the whole plane included, with no line's
// ink, axis or kept dot under it, in its line's hue and dark enough to read
// on white.
TEST(KeptRuns, EachFormulaIsNearestItsOwnLineOverNoOtherInkInItsLinesHue) {
    const TiedCase cases[] = {
        {"2 and 3 kept, -2 running, whole runs", {2, 3}, 6, -2, 5, Room_::Crowded},
        {"2 and 3 kept, -2 running, stopped at minute 4", {2, 3}, 4.1, -2, 5, Room_::Crowded},
        {"four close slopes", {1, 1.5, 2, 3}, 6, -2, 5, Room_::Packed},
        {"four close slopes stopped at minute 4", {1, 1.5, 2, 3}, 4.1, -2, 5, Room_::Packed},
        {"four close slopes beside a close current one", {1, 1.5, 2, 3}, 6, 0.5, 5, Room_::Packed},
        {"2 and -2 kept, 3 running", {2, -2}, 6, 3, 5, Room_::Clear},
        {"-2 and 3 kept, 2 running, stopped at minute 4", {-2, 3}, 4.1, 2, 5, Room_::Clear},
        {"3 and -3 kept, 1 running, stopped at minute 4", {3, -3}, 4.1, 1, 5, Room_::Clear},
        {"3 and -1 kept, 0.5 running: -1 in the values' rows", {3, -1}, 6, 0.5, 5, Room_::Packed},
    };
    const auto hue = [](Colour colour) {
        const Rgb c = PaletteRgb(colour);
        return std::atan2(std::sqrt(3.0) * (c.green - c.blue), 2.0 * c.red - c.green - c.blue) * 180 / M_PI;
    };
    const auto contrast_on_white = [](Colour colour) {
        const Rgb c = PaletteRgb(colour);
        const auto linear = [](double v) {
            v /= 255;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        const double l = 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
        return 1.05 / (l + 0.05);
    };
    for (const TiedCase& c : cases) {
        SCOPED_TRACE(c.name);
        KeptRuns kept;
        for (double k : c.kept) {
            KeptRun run{.k = k, .from_x = 0, .to_x = c.to_x, .dot_xs = {}};
            for (double m = 0; m <= c.to_x; ++m) run.dot_xs.push_back(m);
            Keep(kept, run);
        }
        std::vector<GraphShape> texts = PlaneTexts(c.step, kProportionAxes, DiagonalOf(c.current_k));
        texts.push_back(GraphFormulaShape(GraphFormula(c.current_k)));
        ShapePort s;
        DrawKeptRuns(s, kept, {.step = c.step, .current_k = c.current_k, .texts = texts});
        const std::vector<GraphShape> formulas = s.Of(GraphShape::Kind::Text);
        ASSERT_EQ(formulas.size(), c.kept.size());
        std::vector<std::vector<std::pair<double, double>>> lines;
        for (double k : c.kept) lines.push_back(PanePoints(k, 0, c.to_x, c.step));
        const auto current = PanePoints(c.current_k, -6, 6, c.step);
        const std::vector<std::pair<double, double>> axes = [] {
            std::vector<std::pair<double, double>> out;
            for (double at = 0; at <= 336; at += 0.5) {
                out.emplace_back(28 + at, 280);
                out.emplace_back(196, 112 + at);
            }
            return out;
        }();
        for (std::size_t i = 0; i < formulas.size(); ++i) {
            const GraphShape& f = formulas[i];
            ASSERT_EQ(f.text, GraphFormula(c.kept[i]));
            const Room room = RoomOf(f);
            EXPECT_GT(DistanceTo(room, lines[i]), 0) << f.text << " crossed by its own line";
            // Its middle, where the eye looks for its line, is nearer its
            // own line than any other.
            const std::vector<std::pair<double, double>> middle{
                {(room.left + room.right) / 2, (room.top + room.bottom) / 2}};
            const Room at_middle{static_cast<float>(middle[0].first), static_cast<float>(middle[0].second),
                                 static_cast<float>(middle[0].first), static_cast<float>(middle[0].second)};
            const double own = DistanceTo(at_middle, lines[i]);
            for (std::size_t j = 0; j < lines.size() && c.room == Room_::Clear; ++j) {
                if (j != i) EXPECT_LT(own, DistanceTo(at_middle, lines[j])) << f.text << " nearer " << c.kept[j];
            }
            if (c.room != Room_::Packed) {
                EXPECT_LT(own, DistanceTo(at_middle, current)) << f.text << " nearer the current line";
                EXPECT_GT(DistanceTo(room, current), 0) << f.text << " crossed by the current line";
                EXPECT_GT(DistanceTo(room, axes), 0) << f.text << " over an axis";
            }
            // No other line's ink under it: a kept line it cannot keep off is
            // broken for it.
            for (const GraphShape& piece : s.Of(GraphShape::Kind::Line)) {
                std::vector<std::pair<double, double>> ink;
                for (double t = 0; t <= 1; t += 0.05) ink.emplace_back(piece.x + t * piece.dx, piece.y + t * piece.dy);
                EXPECT_GT(DistanceTo(room, ink), 0) << f.text << " over a line at " << piece.x << ", " << piece.y;
            }
            for (const GraphShape& dot : s.Of(GraphShape::Kind::Dot)) {
                if (c.room == Room_::Packed) break;
                const bool under = dot.x + dot.size / 2 > room.left && dot.x - dot.size / 2 < room.right &&
                                   dot.y + dot.size / 2 > room.top && dot.y - dot.size / 2 < room.bottom;
                EXPECT_FALSE(under) << f.text << " over the dot at " << dot.x << ", " << dot.y;
            }
            for (const GraphShape& t : texts) EXPECT_FALSE(Meet(room, RoomOf(t))) << f.text << " over " << t.text;
            for (std::size_t j = i + 1; j < formulas.size(); ++j) {
                EXPECT_FALSE(Meet(room, RoomOf(formulas[j]))) << f.text << " over " << formulas[j].text;
            }
            // Its line's hue, read on white as the blue is.
            const Colour line_colour = StyleOf(kept.runs[i]).colour;
            EXPECT_NEAR(hue(f.colour), hue(line_colour), 3) << f.text;
            EXPECT_GE(contrast_on_white(f.colour), 4.5) << f.text;
        }
    }
}

}  // namespace
}  // namespace hirei
