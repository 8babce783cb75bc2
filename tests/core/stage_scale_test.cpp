/*
 * Checks the arithmetic that places a 1000 by 509 stage on a screen: zoom steps, the largest
 * factor that fits, the side on which the graph goes, and the rounding of stage coordinates to
 * device pixels. The functions are called with plain numbers and no window, so each expected value
 * can be worked out by hand.
 */
#include "core/stage_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace hirei {
namespace {

// From a factor between two steps, such as 1.92, zooming goes to the neighbours 2.0 and 1.5. A
// factor beyond the last step stays put in that direction, as 4.0 does going in and 0.5 going out.
// The 1e-9 case must count as 1.25 itself; otherwise zooming out would only reach 1.25 and seem to
// do nothing.
TEST(StageScale, ZoomStepsFromAnyFactor) {
    const struct {
        double from, in, out;
    } cases[] = {
        {1.0, 1.25, 1.0}, {1.25, 1.5, 1.0}, {1.5, 2.0, 1.25}, {2.0, 2.5, 1.5},         {3.0, 3.0, 2.5},
        {1.92, 2.0, 1.5}, {0.5, 1.0, 0.5},  {4.0, 4.0, 3.0},  {1.25 + 1e-9, 1.5, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ZoomIn(c.from), c.in) << c.from;
        EXPECT_DOUBLE_EQ(ZoomOut(c.from), c.out) << c.from;
    }
}

TEST(StageScale, FactorsOutsideTheRangeAreClamped) {
    EXPECT_DOUBLE_EQ(ClampZoom(0.1), 0.5);
    EXPECT_DOUBLE_EQ(ClampZoom(9), 4.0);
    EXPECT_DOUBLE_EQ(ClampZoom(std::numeric_limits<double>::quiet_NaN()), 1.0);
    // Infinity goes to 1.0 like not-a-number, not to the upper limit of 4.0.
    EXPECT_DOUBLE_EQ(ClampZoom(std::numeric_limits<double>::infinity()), 1.0);
}

TEST(StageScale, FullScreenFitsTheWidthOfAWideScreenCentredVertically) {
    const StageFit hd = FitStage(1920, 1080);
    // The smaller ratio wins: 1920 / 1000 is 1.92 and 1080 / 509 about 2.12. The stage is then
    // 977.28 high, which leaves 51.36 above it.
    EXPECT_DOUBLE_EQ(hd.factor, 1.92);
    EXPECT_DOUBLE_EQ(hd.left, 0);
    EXPECT_EQ(std::floor(hd.top), 51);
    // A tall screen fits the height and centres across.
    const StageFit tall = FitStage(1000, 400);
    EXPECT_DOUBLE_EQ(tall.factor, 400.0 / 509);
    EXPECT_GT(tall.left, 0);
    EXPECT_DOUBLE_EQ(tall.top, 0);
    // A phone in portrait: below the smallest zoom, still whole and centred.
    const StageFit phone = FitStage(390, 844);
    EXPECT_DOUBLE_EQ(phone.factor, 0.39);
    EXPECT_DOUBLE_EQ(phone.left, 0);
    EXPECT_DOUBLE_EQ(phone.top, (844 - 509 * 0.39) / 2);
    // No room at all gives a tiny factor, never zero or not a number.
    for (const auto& [width, height] : {std::pair{0.0, 0.0}, std::pair{-5.0, 300.0}}) {
        EXPECT_GT(FitStage(width, height).factor, 0) << width << " x " << height;
    }
}

TEST(StageScale, TheGraphStandsRightOfTheStageInLandscapeAndBelowItInPortrait) {
    struct PlaceCase {
        double width, height;
        GraphPlace place;
        double factor;
    };
    // Right needs 1400 by 509 and below needs 1000 by 1018; the place with the larger factor is
    // chosen. For 1000 by 900, right gives 0.714 and below 0.884.
    const PlaceCase cases[] = {
        {1920, 1080, GraphPlace::Right, 1920.0 / 1400},
        {1400, 509, GraphPlace::Right, 1},
        {1080, 1920, GraphPlace::Below, 1.08},
        // Nearly square: below shows the two larger.
        {1000, 900, GraphPlace::Below, 900.0 / 1018},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(GraphPlaceFor(c.width, c.height), c.place);
        const GraphArea area = AreaWith(c.place);
        const StageFit fit = FitArea(c.width, c.height, area.width, area.height);
        EXPECT_DOUBLE_EQ(fit.factor, c.factor);
        EXPECT_GE(fit.left, 0);
        EXPECT_GE(fit.top, 0);
    }
    EXPECT_EQ(AreaWith(GraphPlace::Right).pane_left, 1000);
    // The pane is 400 wide, so centring it under the 1000 wide stage puts it at 300.
    EXPECT_EQ(AreaWith(GraphPlace::Below).pane_left, 300);
    EXPECT_EQ(AreaWith(GraphPlace::Below).pane_top, 509);
}

// A pixel's width is the distance between two rounded edges, so neighbours meet without gap or
// overlap. At 1.5 the edges 0, 2, 3, 5 give widths 2, 1, 2; at a whole factor the widths are all
// equal.
TEST(StageScale, EveryStagePixelIsAsWideAsTheFactorAllows) {
    for (double factor : {0.5, 1.0, 1.25, 1.5, 1.92, 2.0, 3.0, 4.0}) {
        for (int x = -3; x < 1003; ++x) {
            const int width = StagePixel(x + 1, factor) - StagePixel(x, factor);
            EXPECT_GE(width, static_cast<int>(std::floor(factor))) << factor << " at " << x;
            EXPECT_LE(width, static_cast<int>(std::ceil(factor))) << factor << " at " << x;
        }
    }
    EXPECT_EQ(StagePixel(509, 1.92), 977);
    EXPECT_EQ(StagePixel(-100, 1.5), -150);
    EXPECT_EQ(StagePixel(3, 1.5), 5);
}

}  // namespace
}  // namespace hirei
