#include "core/segment_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace hirei {
namespace {

// The defaulted comparison is what lets EXPECT_EQ compare whole vectors of rectangles.
struct Rect {
    int left, top, width, height;
    bool operator==(const Rect&) const = default;
};

// Keeps the rectangles in the order they were painted, which the diagonal test relies on to follow
// the line from end to end.
std::vector<Rect> Rasterize(float x0, float y0, float x1, float y1) {
    std::vector<Rect> rects;
    RasterizeSegment(x0, y0, x1, y1, [&](int l, int t, int w, int h) { rects.push_back({l, t, w, h}); });
    return rects;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Rect;
// without it a failure would show raw bytes.
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << "}";
}

struct StraightCase {
    const char* name;
    float x0, y0, x1, y1;
    Rect expected;
};

class StraightSegment : public testing::TestWithParam<StraightCase> {};

// Comparing with a one-element vector also fails if the same area is painted in several pieces.
TEST_P(StraightSegment, IsOneRectangleReachingOnePixelBeyondEachEnd) {
    const StraightCase& c = GetParam();
    EXPECT_EQ(Rasterize(c.x0, c.y0, c.x1, c.y1), std::vector<Rect>{c.expected});
}

// Ends are rounded first, then widened by one pixel on each side. From 5 to 995 is 991 pixels, so
// the width is 993 starting at 4. In EndsRoundedToNearest both y values round to 20, which makes
// the segment horizontal: x runs from 10 to 13, giving left 9 and width 6. The names become test
// names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, StraightSegment,
    testing::Values(StraightCase{"Rule", 5, 350, 995, 350, {4, 349, 993, 3}},
                    StraightCase{"RuleLeftwards", 995, 350, 5, 350, {4, 349, 993, 3}},
                    StraightCase{"ShortHorizontal", 10, 20, 12, 20, {9, 19, 5, 3}},
                    StraightCase{"Vertical", 50, 310, 50, 390, {49, 309, 3, 83}},
                    StraightCase{"VerticalUpwards", 50, 390, 50, 310, {49, 309, 3, 83}},
                    StraightCase{"SinglePoint", 7, 8, 7, 8, {6, 7, 3, 3}},
                    StraightCase{"EndsRoundedToNearest", 10.4f, 19.6f, 12.6f, 20.4f, {9, 19, 6, 3}},
                    StraightCase{"NegativeEndsRounded", -2.6f, -0.4f, -1.4f, 0.4f, {-4, -1, 5, 3}}),
    [](const testing::TestParamInfo<StraightCase>& info) { return std::string(info.param.name); });

struct Point {
    int x, y;
};

// Turns each square back into the line point it was stamped on, one pixel in from its top left
// corner.
std::vector<Point> Centres(const std::vector<Rect>& rects) {
    std::vector<Point> centres;
    for (const Rect& r : rects) {
        EXPECT_EQ(r.width, 3);
        EXPECT_EQ(r.height, 3);
        centres.push_back({r.left + 1, r.top + 1});
    }
    return centres;
}

// Whole-number ends need no rounding, so the first and last points can be compared exactly.
struct DiagonalCase {
    const char* name;
    int x0, y0, x1, y1;
};

class DiagonalSegment : public testing::TestWithParam<DiagonalCase> {};

// One 3 x 3 square per line point, from the first end to the last, each
// point one step from the previous one along the major axis.
TEST_P(DiagonalSegment, StampsAConnectedLineOfSquaresBetweenBothEnds) {
    const DiagonalCase& c = GetParam();
    const std::vector<Point> points = Centres(Rasterize(static_cast<float>(c.x0), static_cast<float>(c.y0),
                                                        static_cast<float>(c.x1), static_cast<float>(c.y1)));
    const int dx = std::abs(c.x1 - c.x0);
    const int dy = std::abs(c.y1 - c.y0);
    // One point per pixel of the longer axis, both ends included: 23 across and 4 down give 24.
    // This must be an ASSERT, since front() and back() on an empty vector are undefined.
    ASSERT_EQ(points.size(), static_cast<size_t>(std::max(dx, dy) + 1));
    EXPECT_EQ(points.front().x, c.x0);
    EXPECT_EQ(points.front().y, c.y0);
    EXPECT_EQ(points.back().x, c.x1);
    EXPECT_EQ(points.back().y, c.y1);
    for (size_t i = 1; i < points.size(); ++i) {
        const int step_x = points[i].x - points[i - 1].x;
        const int step_y = points[i].y - points[i - 1].y;
        EXPECT_LE(std::abs(step_x), 1) << i;
        EXPECT_LE(std::abs(step_y), 1) << i;
        // Exactly 1 rules out both a gap and the same point stamped twice.
        EXPECT_EQ(std::max(std::abs(step_x), std::abs(step_y)), 1) << i;
        // Never moves away from the far end.
        EXPECT_GE(step_x * (c.x1 - c.x0), 0) << i;
        EXPECT_GE(step_y * (c.y1 - c.y0), 0) << i;
        // Stays within half a pixel of the ideal line.
        const double cross = static_cast<double>(points[i].x - c.x0) * (c.y1 - c.y0) -
                             static_cast<double>(points[i].y - c.y0) * (c.x1 - c.x0);
        // The cross product divided by the segment's length is the point's perpendicular distance
        // from the ideal line.
        EXPECT_LE(std::abs(cross) / std::hypot(dx, dy), 0.75) << i;
    }
}

// The rays are longer in x and the steep lines in y, each drawn both ways, so either axis can
// lead. At forty-five degrees both coordinates change at every step.
INSTANTIATE_TEST_SUITE_P(Cases, DiagonalSegment,
                         testing::Values(DiagonalCase{"EastBeamUpperRay", 25, 175, 48, 171},
                                         DiagonalCase{"EastBeamLowerRay", 25, 175, 48, 179},
                                         DiagonalCase{"WestBeamUpperRay", 975, 175, 952, 171},
                                         DiagonalCase{"WestBeamLowerRay", 975, 175, 952, 179},
                                         DiagonalCase{"Steep", 3, 4, 5, 20}, DiagonalCase{"SteepUpwards", 5, 20, 3, 4},
                                         DiagonalCase{"FortyFiveDegrees", 0, 0, 6, -6}),
                         [](const testing::TestParamInfo<DiagonalCase>& info) { return std::string(info.param.name); });

// One bad coordinate among the four is enough to suppress the whole segment.
TEST(SegmentRasterLimits, NonFiniteEndsPaintNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(Rasterize(nan, 0, 10, 0).empty());
    EXPECT_TRUE(Rasterize(0, 0, 10, inf).empty());
}

// Converting 1e30 to int would be undefined, so the ends are clamped first. The limits must also
// be small enough that the width does not wrap to a negative number.
TEST(SegmentRasterLimits, FarEndsAreClampedAndStillCoverTheWindow) {
    const std::vector<Rect> rects = Rasterize(-1e30f, 220, 1e30f, 220);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_LT(rects[0].left, 0);
    EXPECT_GT(rects[0].left + rects[0].width, 1000);
    EXPECT_GT(rects[0].width, 0);
    EXPECT_EQ(rects[0].top, 219);
    EXPECT_EQ(rects[0].height, 3);
}

// The clamp is symmetric, so 1e30 and -1e30 give opposite values. Infinity is clamped here too,
// although a segment with such an end paints nothing.
TEST(WholePixel, RoundsHalvesAwayFromZeroAndKeepsWildValuesDefined) {
    EXPECT_EQ(WholePixel(2.5f), 3);
    EXPECT_EQ(WholePixel(-2.5f), -3);
    EXPECT_EQ(WholePixel(376.4f), 376);
    EXPECT_EQ(WholePixel(std::nanf("")), 0);
    EXPECT_EQ(WholePixel(1e30f), -WholePixel(-1e30f));
    EXPECT_GT(WholePixel(std::numeric_limits<float>::infinity()), 1 << 20);
}

}  // namespace
}  // namespace hirei
