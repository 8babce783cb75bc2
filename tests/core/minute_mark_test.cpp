/*
 * Checks what a minute leaves on the stage and how a front position converts to minutes. The first
 * two tests fill a fresh recording surface per row, call MinuteMark once and compare the whole
 * drawing log, so a missing, extra or reordered entry fails. The last test calls MinuteOf and
 * OnWholeMinute directly, with no surface.
 */
#include "scene/minute_mark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motion/train_position.h"
#include "support/recording_surface.h"

namespace hirei {
namespace {

using testing::RecordingSurface;

struct MarkCase {
    // Typed text, not a number, so a row can also hold input that does not parse: "abc" prints as
    // 0.
    const char* speed;
    bool east;
    int minutes;
    std::vector<std::string> expected;
};

// TrainX with the front on the whole minute.
std::int16_t WholeMinuteX(int minutes, bool east) {
    // Eastbound minute 3 gives 377 + 300 = 677; westbound minute -1 gives 500 + 100 = 600.
    return static_cast<std::int16_t>(east ? 377 + 100 * minutes : 500 - 100 * minutes);
}

TEST(MinuteMark, TickLabelMinutesAndDistanceAtTheirPlaces) {
    // The tick follows the direction of travel, x = 500 + 100 * minutes east and 500 - 100 *
    // minutes west, while the table column stays at 485 + 100 * minutes. So at " 2" west, minute 1
    // ticks at 400 with -2km, but its table entries stand at 585.
    const MarkCase cases[] = {
        {" 2", true, 1, {"seg 600 210 0 20 0", "print 585 235 [ 2km]", "print 585 310 [ 1]", "print 585 360 [ 2]"}},
        {" 2", false, 1, {"seg 400 210 0 20 0", "print 385 235 [-2km]", "print 585 310 [ 1]", "print 585 360 [-2]"}},
        {" 2", true, -1, {"seg 400 210 0 20 0", "print 385 235 [-2km]", "print 385 310 [-1]", "print 385 360 [-2]"}},
        {" 2", false, -1, {"seg 600 210 0 20 0", "print 585 235 [ 2km]", "print 385 310 [-1]", "print 385 360 [ 2]"}},
        {" 2", true, 0, {"seg 500 210 0 20 0", "print 485 235 [ 0km]", "print 485 310 [ 0]", "print 485 360 [ 0]"}},
        {" 2", false, 0, {"seg 500 210 0 20 0", "print 485 235 [ 0km]", "print 485 310 [ 0]", "print 485 360 [ 0]"}},
        {"10", true, 3, {"seg 800 210 0 20 0", "print 785 235 [ 30km]", "print 785 310 [ 3]", "print 785 360 [ 30]"}},
        {"10", false, 3, {"seg 200 210 0 20 0", "print 185 235 [-30km]", "print 785 310 [ 3]", "print 785 360 [-30]"}},
        {"1.5", true, 1, {"seg 600 210 0 20 0", "print 585 235 [ 1.5km]", "print 585 310 [ 1]", "print 585 360 [ 1.5]"}},
        {"abc", true, 2, {"seg 700 210 0 20 0", "print 685 235 [ 0km]", "print 685 310 [ 2]", "print 685 360 [ 0]"}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(std::string(c.speed) + (c.east ? " east " : " west ") + std::to_string(c.minutes));
        RecordingSurface s;
        s.TypeSpeed(c.speed);
        for (Control box : {Control::Check1_0, Control::Check1_1, Control::Check2}) s.SetCheck(box, 1);
        s.State().TrainX = WholeMinuteX(c.minutes, c.east);
        s.State().Minutes = static_cast<std::int16_t>(c.minutes);
        MinuteMark(s, c.east);
        EXPECT_EQ(s.log, c.expected);
    }
}

struct SwitchCase {
    int number_line, values, table;
    std::vector<std::string> expected;
};

TEST(MinuteMark, DrawsOnlyThePartsTheBoxesAskFor) {
    // The values box adds text to a part that is already drawn; ticked alone it leaves the log
    // empty.
    const SwitchCase cases[] = {
        {1, 0, 0, {"seg 600 210 0 20 0"}},
        {1, 1, 0, {"seg 600 210 0 20 0", "print 585 235 [ 2km]"}},
        {0, 1, 1, {"print 585 310 [ 1]", "print 585 360 [ 2]"}},
        {0, 1, 0, {}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.number_line) + std::to_string(c.values) + std::to_string(c.table));
        RecordingSurface s;
        s.SetCheck(Control::Check1_0, c.number_line);
        s.SetCheck(Control::Check2, c.values);
        s.SetCheck(Control::Check1_1, c.table);
        // 477 is the eastbound front at minute 1. No speed is typed here, so the expected 2 comes
        // from the surface's starting speed.
        s.State().TrainX = 477;
        s.State().Minutes = 1;
        MinuteMark(s, true);
        EXPECT_EQ(s.log, c.expected);
    }
}

TEST(TrainPosition, MinutesRoundDownSoTheyAreNegativeBeforeA) {
    // Division must floor, not truncate: eastbound 300 is (300 - 377) / 100 = -0.77, which has to
    // give -1 where C++ integer division would give 0.
    EXPECT_EQ(MinuteOf(377, true), 0);
    EXPECT_EQ(MinuteOf(376, true), -1);  // front 1 pixel short of Ａ
    EXPECT_EQ(MinuteOf(300, true), -1);  // front 77 pixels short
    EXPECT_EQ(MinuteOf(-100, true), -5);
    EXPECT_EQ(MinuteOf(476, true), 0);
    EXPECT_EQ(MinuteOf(1000, true), 6);
    EXPECT_EQ(MinuteOf(500, false), 0);
    EXPECT_EQ(MinuteOf(501, false), -1);
    EXPECT_EQ(MinuteOf(401, false), 0);
    EXPECT_EQ(MinuteOf(-130, false), 6);
    EXPECT_TRUE(OnWholeMinute(477, true));
    EXPECT_FALSE(OnWholeMinute(478, true));
    EXPECT_TRUE(OnWholeMinute(-223, true));
    EXPECT_TRUE(OnWholeMinute(600, false));
    EXPECT_TRUE(OnWholeMinute(-100, false));
}

}  // namespace
}  // namespace hirei
