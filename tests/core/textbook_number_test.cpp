/*
 * Checks the number format that puts a 0 before the decimal point, first by calling the
 * conversions directly and then through lessons run on a RecordingPort. The lesson tests tick
 * boxes before Load, choose values, click start and search the port's log for exact print entries.
 * One of them pins the opposite: the proportion board prints .5 without the 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/number_text.h"
#include "scene/quotient_text.h"
#include "support/loaded_lesson.h"

namespace hirei {
namespace {

using testing::Load;
using testing::RecordingPort;

struct Printed {
    double value;
    const char* text;
};

TEST(TextbookNumberText, PutsAZeroBeforeThePointOfFractionsUnderOneAndKeepsTheSignColumn) {
    for (const Printed& c : {Printed{0.5, " 0.5"}, Printed{-0.5, "-0.5"}, Printed{0.012, " 0.012"},
                             Printed{-2.4, "-2.4"}, Printed{2.4, " 2.4"}, Printed{12, " 12"}, Printed{0, " 0"},
                             Printed{0.0001, " 0.0001"}, Printed{0.00001, " 1E-05"}}) {
        EXPECT_EQ(TextbookNumberText(c.value), c.text) << c.value;
    }
    EXPECT_EQ(QuotientText(6, 12), " 0.5");
    EXPECT_EQ(QuotientText(12, -1000), "-0.012");
}

bool Logged(const RecordingPort& s, const std::string& entry) {
    // Matches a whole entry, position and text included, anywhere in the log, so order and repeats
    // go unchecked.
    return std::find(s.log.begin(), s.log.end(), entry) != s.log.end();
}

TEST(TextbookNumberText, TheProportionBoardKeepsItsOwnFormat) {
    RecordingPort s;
    s.SetCheck(Control::NumberLineBox, 1);
    s.SetCheck(Control::ValuesBox, 1);
    Load(s);
    ASSERT_TRUE(s.PickSpeed(".5"));
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_TRUE(Logged(s, "print 585 235 [ .5km]"));
}

TEST(TextbookNumberText, TheInverseLessonsTextsWriteTheZero) {
    RecordingPort s;
    s.SetCheck(Control::TableBox, 1);
    Load(s);
    ASSERT_TRUE(s.Click(Control::InverseOption));
    ASSERT_TRUE(s.PickDistance(" 6"));
    s.TypeSpeed("0.25");
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_TRUE(Logged(s, "print 60 268 [x = 0.25 のとき y =]"));
    EXPECT_TRUE(Logged(s, "print 316.5 268 [ 24]"));
    // The second run adds to the same log: 6 / 12 gives 0.5 where 6 / 0.25 gave 24.
    s.TypeSpeed("12");
    ASSERT_TRUE(s.Click(Control::StartButton));
    EXPECT_TRUE(Logged(s, "print 289.5 268 [ 0.5]"));
    EXPECT_EQ(s.ClockText(), " 0.5") << "the clock stopped at Ｂ";
}

}  // namespace
}  // namespace hirei
