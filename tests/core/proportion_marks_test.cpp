/*
 * Runs the drawing of a minute's marks against a recording port, and the arithmetic that turns a
 * train's x into its minute. Each MinuteMark case starts with a new port and new cards, then
 * compares the whole log with the expected calls, so an extra, missing or reordered call fails.
 * The train's x is its left edge: eastbound the front is 123 pixels further right, westbound it is
 * the left edge itself.
 */
#include "scene/proportion_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/track.h"
#include "support/recording_port.h"

namespace hirei {
namespace {

using testing::RecordingPort;
using enum Direction;

struct MarkCase {
    const char* speed;
    Direction direction;
    int minutes;
    std::vector<std::string> expected;
};

// train x with the front on the whole minute.
int WholeMinuteX(int minutes, Direction d) { return (d == East ? 377 + 100 * minutes : 500 - 100 * minutes); }

// The tick stands at the train's front, but the table's column follows the minute alone. At minute
// 1 going west the front is at 500 - 100 = 400, so the km label goes to 385, while the column
// stays at 485 + 100 = 585.
TEST(MinuteMark, TickLabelMinutesAndDistanceAtTheirPlaces) {
    const MarkCase cases[] = {
        {" 2", East, 1, {"seg 600 210 0 20 0", "print 585 235 [ 2km]", "print 585 310 [ 1]", "print 585 360 [ 2]"}},
        {" 2", West, 1, {"seg 400 210 0 20 0", "print 385 235 [-2km]", "print 585 310 [ 1]", "print 585 360 [-2]"}},
        {" 2", East, -1, {"seg 400 210 0 20 0", "print 385 235 [-2km]", "print 385 310 [-1]", "print 385 360 [-2]"}},
        {" 2", West, -1, {"seg 600 210 0 20 0", "print 585 235 [ 2km]", "print 385 310 [-1]", "print 385 360 [ 2]"}},
        {" 2", East, 0, {"seg 500 210 0 20 0", "print 485 235 [ 0km]", "print 485 310 [ 0]", "print 485 360 [ 0]"}},
        {" 2", West, 0, {"seg 500 210 0 20 0", "print 485 235 [ 0km]", "print 485 310 [ 0]", "print 485 360 [ 0]"}},
        {"10", East, 3, {"seg 800 210 0 20 0", "print 785 235 [ 30km]", "print 785 310 [ 3]", "print 785 360 [ 30]"}},
        {"10", West, 3, {"seg 200 210 0 20 0", "print 185 235 [-30km]", "print 785 310 [ 3]", "print 785 360 [-30]"}},
        {"1.5",
         East,
         1,
         {"seg 600 210 0 20 0", "print 585 235 [ 1.5km]", "print 585 310 [ 1]", "print 585 360 [ 1.5]"}},
        {"abc", East, 2, {"seg 700 210 0 20 0", "print 685 235 [ 0km]", "print 685 310 [ 2]", "print 685 360 [ 0]"}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + (c.direction == East ? " east " : " west ") + std::to_string(c.minutes));
        RecordingPort s;
        Cards cards;
        // With all the boxes ticked a case logs four calls.
        const BoardBoxes boxes{.number_line = true, .table = true, .values = true};
        MinuteMark(s, cards, {c.direction, ReadNumber(c.speed), boxes}, WholeMinuteX(c.minutes, c.direction),
                   c.minutes);
        EXPECT_EQ(s.log, c.expected);
    }
}

struct SwitchCase {
    // The order here is number line, values, table, unlike the initializer of BoardBoxes below.
    int number_line, values, table;
    std::vector<std::string> expected;
};

TEST(MinuteMark, DrawsOnlyThePartsTheBoxesAskFor) {
    // Values alone draw nothing: they only add to a number line or a table.
    const SwitchCase cases[] = {
        {1, 0, 0, {"seg 600 210 0 20 0"}},
        {1, 1, 0, {"seg 600 210 0 20 0", "print 585 235 [ 2km]"}},
        {0, 1, 1, {"print 585 310 [ 1]", "print 585 360 [ 2]"}},
        {0, 1, 0, {}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.number_line) + std::to_string(c.values) + std::to_string(c.table));
        RecordingPort s;
        Cards cards;
        const BoardBoxes boxes{.number_line = c.number_line != 0, .table = c.table != 0, .values = c.values != 0};
        // 477 is the eastbound x at minute 1, 377 + 100.
        MinuteMark(s, cards, {East, 2, boxes}, 477, 1);
        EXPECT_EQ(s.log, c.expected);
    }
}

// Truncating division would fail here: eastbound -100 gives (-100 - 377) / 100 = -4.77, which must
// become -5, not -4.
TEST(Track, MinutesRoundDownSoTheyAreNegativeBeforeA) {
    EXPECT_EQ(MinuteOf(377, East), 0);
    EXPECT_EQ(MinuteOf(376, East), -1);  // front 1 pixel short of Ａ
    EXPECT_EQ(MinuteOf(300, East), -1);  // front 77 pixels short
    EXPECT_EQ(MinuteOf(-100, East), -5);
    EXPECT_EQ(MinuteOf(476, East), 0);
    EXPECT_EQ(MinuteOf(1000, East), 6);
    EXPECT_EQ(MinuteOf(500, West), 0);
    EXPECT_EQ(MinuteOf(501, West), -1);
    EXPECT_EQ(MinuteOf(401, West), 0);
    EXPECT_EQ(MinuteOf(-130, West), 6);
    EXPECT_TRUE(OnWholeMinute(477, East));
    EXPECT_FALSE(OnWholeMinute(478, East));
    // -223 is minute -6 eastbound: 377 - 600.
    EXPECT_TRUE(OnWholeMinute(-223, East));
    EXPECT_TRUE(OnWholeMinute(600, West));
    EXPECT_TRUE(OnWholeMinute(-100, West));
}

}  // namespace
}  // namespace hirei
