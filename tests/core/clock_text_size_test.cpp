#include "layout/clock_text_size.h"

#include <gtest/gtest.h>

#include <string>

namespace hirei {
namespace {

// Figures in a face whose every figure and minus is 0.63 em wide, in a box
// with 35 pixels of room, as the clock box has at its own 27 pixels.
int PixelsFor(const std::string& figures, int full = 27, int smallest = 8, int room = 35) {
    return ClockTextPixels(full, smallest, room, [&](int pixels) { return 0.63 * pixels * figures.size(); });
}

TEST(ClockTextSize, FiguresThatFitKeepTheBoxSizeOthersShrinkUntilTheyFitWithTheCursor) {
    EXPECT_EQ(PixelsFor("9"), 27);
    EXPECT_EQ(PixelsFor("10"), 27);   // 34.0 of 35
    EXPECT_EQ(PixelsFor("-10"), 17);  // 32.1 + 2 of 35, where 18 pixels would need 36.0
    EXPECT_EQ(PixelsFor("322"), 17);
    EXPECT_EQ(PixelsFor("-322"), 13);
    // A zoomed box scales its room and sizes alike.
    EXPECT_EQ(PixelsFor("-10", 54, 16, 70), 35);
}

TEST(ClockTextSize, NeverBelowTheSmallestSize) {
    EXPECT_EQ(PixelsFor("-32768"), 8);
    EXPECT_EQ(PixelsFor("1", 27, 8, 0), 8);
}

}  // namespace
}  // namespace hirei
