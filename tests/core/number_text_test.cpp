/*
 * Pins how ReadNumber turns typed text into a double, how NumberText writes numbers back, and how
 * FloorWhole and RoundWhole round. Most tests are tables handed to ExpectReads or ExpectPrints,
 * which check every row and trace the failing one. Reading never fails: text without a leading
 * number gives 0, and values too large are held at the largest double. The locale test changes a
 * process-wide setting and puts it back before it ends.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace hirei {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
// About 4.94e-324. Text below half of this reads as 0, which is why 2e-324 gives 0 while 4.9e-324
// gives kTiniest.
constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The text is a std::string so that rows can be built by repetition, such as 300 hex digits.
struct TextToNumber {
    std::string text;
    double expected;
};

struct NumberToText {
    double value;
    std::string expected;
};

struct NumberToNumber {
    double value;
    double expected;
};

// Compares the sign bit as well, because -0.0 == 0.0 holds and the value check alone would let a
// lost minus sign pass.
void ExpectReads(const std::vector<TextToNumber>& cases) {
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        const double read = ReadNumber(text);
        EXPECT_EQ(read, expected);
        EXPECT_EQ(std::signbit(read), std::signbit(expected));
    }
}

// The match is on the exact text, including the leading blank that stands where a negative number
// has its minus.
void ExpectPrints(const std::vector<NumberToText>& cases) {
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(value));
        EXPECT_EQ(NumberText(value), expected);
    }
}

// Reading stops at the first character that cannot continue the number: "1,5" gives 1 and "1.2.3"
// gives 1.2. "-0" keeps its sign.
TEST(ReadNumberTest, ReadsTheListTextsAndLeadingNumbers) {
    ExpectReads({
        {" 2", 2}, {"10", 10},  {"", 0},       {"abc", 0},   {"2.5km", 2.5}, {"1,5", 1},   {"-3", -3},
        {"+4", 4}, {".5", 0.5}, {"-.5", -0.5}, {"5.", 5},    {"1.2.3", 1.2}, {"0.1", 0.1}, {".", 0},
        {"-", 0},  {"+-3", 0},  {"km2", 0},    {"-0", -0.0}, {"007", 7},
    });
}

// These characters vanish even inside a number, an exponent or a prefix: "1 . 5 e 1" reads as
// 1.5e1 = 15, and "& H 1 0" as &H10 = 16.
TEST(ReadNumberTest, DropsBlanksTabsLineFeedsAndCarriageReturnsEverywhere) {
    ExpectReads({
        {"1 0", 10},
        {"\t-\n3\r", -3},
        {"1 . 5 e 1", 15},
        {"   ", 0},
        {"& H 1 0", 16},
        {"1\r\n0", 10},
    });
}

// A vertical tab also ends the number. The literals are split because a hex escape takes in every
// hex digit after it, so a 3 directly behind \x80 would become part of the escape.
TEST(ReadNumberTest, CountsOnlyAsciiDigitsAndBlanks) {
    ExpectReads({
        {"\xEF\xBC\x92", 0},  // full-width 2
        {"2\xE3\x80\x80"
         "3",
         2},  // full-width blank is not dropped
        {"1\xC2\xA0"
         "0",
         1},  // no-break space is not dropped
        {"1\v0", 1},
    });
}

// An incomplete exponent is ignored without spoiling the digits before it, so "1e+" is 1. The
// exponent itself is whole: "1E5.5" stops at the point and gives 1e5. The letter d starts no
// exponent.
TEST(ReadNumberTest, TakesAnExponentOnlyWhenDigitsFollowIt) {
    ExpectReads({
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2.5e-1", 0.25},
        {".5E1", 5},
        {"1e", 1},
        {"1e+", 1},
        {"1e-x", 1},
        {"1E5.5", 100000},
        {"e5", 0},
        {"1d2", 1},
    });
}

// Values are unsigned, so &H8000 is 32768, and a sign before or after the prefix gives 0. Forty F
// digits are 2^160 - 1, which rounds to 2^160 as a double. Leading zeros add no size: 300 of them
// before a 1 still read as 1.
TEST(ReadNumberTest, ReadsHexAndOctalWholeNumbers) {
    ExpectReads({
        {"&HFF", 255},
        {"&hff", 255},
        {"&HfF", 255},
        {"&O17", 15},
        {"&o17", 15},
        {"&HFFFF", 65535},
        {"&H8000", 32768},
        {"&HFFG", 255},
        {"&H1.8", 1},
        {"&O78", 7},
        {"&H", 0},
        {"&O", 0},
        {"&O8", 0},
        {"&Q1", 0},
        {"&", 0},
        {"&H-1", 0},
        {"-&H10", 0},
        {"&H" + std::string(40, 'F'), std::ldexp(1.0, 160)},
        {"&O" + std::string(60, '7'), std::ldexp(1.0, 180)},
        {"&H" + std::string(300, '0') + "1", 1},
    });
}

// 2^57 + 17 lies just above the midpoint between the doubles 2^57 and
// 2^57 + 32; reading digit by digit in double precision would round it down.
TEST(ReadNumberTest, RoundsLongWholeNumbersOnce) {
    // The first three texts are the same number in base 16, 8 and 10. The last is 2^53 + 1,
    // exactly halfway between two doubles, and goes to the even one, 2^53.
    const double above = std::ldexp(1.0, 57) + 32;
    ExpectReads({
        {"&H200000000000011", above},
        {"&O1" + std::string(17, '0') + "21", above},
        {"144115188075855889", above},
        {"9007199254740993", 9007199254740992.0},
    });
}

// Overflow ends at kLargest, not at infinity, and underflow at a zero that keeps its sign.
// 1.79769313486232e308 is what NumberText writes for kLargest; it lies slightly above it, so the
// clamp is what lets that text read back. The very long exponents would not fit a 64-bit integer,
// and with a zero in front even a huge one gives 0.
TEST(ReadNumberTest, BringsValuesOutsideTheDoubleRangeToItsEdges) {
    ExpectReads({
        {"1e999", kLargest},
        {"-1e999", -kLargest},
        {"1.79769313486232e308", kLargest},
        {"1e99999999999999999999999", kLargest},
        {"&H" + std::string(300, 'F'), kLargest},
        {"&O" + std::string(400, '7'), kLargest},
        {"1e-999", 0},
        {"-1e-999", -0.0},
        {"1e-99999999999999999999999", 0},
        {"0e99999999999999999999", 0},
        {"4.9e-324", kTiniest},
        {"2e-324", 0},
    });
}

// Size is judged only after digits and exponent are combined: a 1 followed by 400 zeros is out of
// range alone, but with e-400 it is 1. In the last row 20000 ones shifted by 19990 places leave
// ten before the point.
TEST(ReadNumberTest, WeighsEveryDigitOfLongTexts) {
    ExpectReads({
        {std::string(400, '0') + "1", 1},
        {"." + std::string(400, '0') + "1e401", 1},
        {"1" + std::string(400, '0') + "e-400", 1},
        {"1" + std::string(400, '0'), kLargest},
        {"." + std::string(400, '0') + "1", 0},
        {std::string(20000, '1') + "e-19990", 1111111111.1111111},
    });
}

// The values are std::int16_t, not double, and include both ends of that type's range.
TEST(NumberTextTest, WritesMinuteCountsWithTheirSign) {
    const std::vector<std::pair<std::int16_t, std::string>> cases = {
        {0, " 0"}, {6, " 6"}, {-1, "-1"}, {32767, " 32767"}, {-32768, "-32768"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(NumberText(value), expected);
    }
}

// Negative zero prints as plain zero, and fifteen digits are the longest whole number written
// without an exponent.
TEST(NumberTextTest, WritesWholeDistancesWithoutPointOrSeparator) {
    ExpectPrints({
        {0, " 0"},
        {-0.0, " 0"},
        {4, " 4"},
        {-4, "-4"},
        {30, " 30"},
        {-8, "-8"},
        {1000000, " 1000000"},
        {100000000000000, " 100000000000000"},
        {999999999999999, " 999999999999999"},
        {-999999999999999, "-999999999999999"},
    });
}

// Rounding to fifteen digits comes first, then spare zeros go: 0.1 + 0.2 is stored as
// 0.30000000000000004 and prints as .3. The carry may lengthen the whole part, as
// 99.99999999999999 becomes 100. A lone zero before the point is left out.
TEST(NumberTextTest, WritesFractionsToFifteenDigitsWithoutSpareZeros) {
    ExpectPrints({
        {1.5, " 1.5"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {12.5, " 12.5"},
        {100.25, " 100.25"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3, " .333333333333333"},
        {-2.0 / 3, "-.666666666666667"},
        {123456.789, " 123456.789"},
        {0.9999999999999999, " 1"},
        {99.99999999999999, " 100"},
        {0.0001, " .0001"},
        {0.00012345, " .00012345"},
        {-0.0009765625, "-.0009765625"},
    });
}

// The form is chosen from the rounded value: 999999999999999.9 rounds up to 1E+15 and gets an
// exponent, while the double just below 0.0001 rounds to .0001 and gets none. Exponents have at
// least two digits.
TEST(NumberTextTest, WritesVeryLargeAndVerySmallValuesWithAnExponent) {
    ExpectPrints({
        {1e15, " 1E+15"},
        {999999999999999.9, " 1E+15"},
        {1234567890123456, " 1.23456789012346E+15"},
        {-1e20, "-1E+20"},
        {1.5e300, " 1.5E+300"},
        {0.00001, " 1E-05"},
        {-2.5e-5, "-2.5E-05"},
        {std::nextafter(0.0001, 0.0), " .0001"},
        {1e-100, " 1E-100"},
        {kLargest, " 1.79769313486232E+308"},
        {kTiniest, " 4.94065645841247E-324"},
    });
}

TEST(NumberTextTest, WritesNonNumbersReadably) {
    ExpectPrints({
        {std::numeric_limits<double>::quiet_NaN(), " NaN"},
        {kInfinity, " Inf"},
        {-kInfinity, "-Inf"},
    });
}

TEST(NumberTextTest, ReadsBackToFifteenSignificantDigits) {
    for (const double value : {1.0 / 3, -2.0 / 3, 0.1, 123.456, -1e20, 1e-300, 2.5e-5, 6.02214076e23, kLargest,
                               -kLargest, kTiniest, 3 * kTiniest, std::numeric_limits<double>::min()}) {
        SCOPED_TRACE(testing::PrintToString(value));
        const double back = ReadNumber(NumberText(value));
        // Fifteen digits leave a relative error of at most 5e-15, within the 1e-14 allowed. The
        // added kTiniest matters near zero, where the relative part itself underflows to 0.
        EXPECT_LE(std::fabs(back - value), 1e-14 * std::fabs(value) + kTiniest);
    }
}

// The desktop runs under the user's locale (the toolkit sets it), which may
// write the decimal point as a comma or as two bytes; the texts must not
// change with it. Each such locale the machine has is tried.
TEST(NumberTextTest, ReadsAndWritesAlikeInLocalesWithAnotherDecimalPoint) {
    int tried = 0;
    for (const char* name : {"de_DE.UTF-8", "ps_AF.UTF-8"}) {
        // A null result means the machine lacks the locale. One that exists but uses a plain point
        // would prove nothing, so it is not counted either.
        if (std::setlocale(LC_NUMERIC, name) == nullptr || std::string(std::localeconv()->decimal_point) == ".") {
            continue;
        }
        ++tried;
        SCOPED_TRACE(name);
        ExpectPrints({
            {1.5, " 1.5"},
            {-2.0 / 3, "-.666666666666667"},
            {-2.5e-5, "-2.5E-05"},
            {1234567890123456, " 1.23456789012346E+15"},
        });
        EXPECT_EQ(ReadNumber(" 2.5"), 2.5);
        // A reader that followed the locale would take the comma as the decimal point and return
        // 1.5.
        EXPECT_EQ(ReadNumber("1,5"), 1);
        EXPECT_EQ(ReadNumber("1.5E3"), 1500);
        EXPECT_EQ(ReadNumber("&H10"), 16);
    }
    // The locale belongs to the whole process, so it is restored before GTEST_SKIP, which returns
    // from the test; otherwise later tests would run under the last one set.
    std::setlocale(LC_NUMERIC, "C");
    if (tried == 0) GTEST_SKIP() << "no locale with another decimal point on this machine";
}

// Truncation would fail here: -0.01 must give -1, not 0, and (500 - 550) / 100.0 = -0.5 gives -1.
TEST(FloorWholeTest, RoundsTowardMinusInfinity) {
    const std::vector<NumberToNumber> cases = {
        {-0.01, -1},
        {1.99, 1},
        {-1, -1},
        {-0.77, -1},
        {0, 0},
        {2, 2},
        {-1e-300, -1},
        {1e300, 1e300},
        {(623 - 500) / 100.0, 1},
        {(500 - 550) / 100.0, -1},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(value));
        EXPECT_EQ(FloorWhole(value), expected);
    }
}

// The long rows rule out adding 0.5 and flooring: 0.49999999999999994 + 0.5 is 1 in double
// precision, and 4503599627370497 (2^52 + 1) would move up to the next even number.
TEST(RoundWholeTest, RoundsHalvesToTheEvenNeighbour) {
    const std::vector<NumberToNumber> cases = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {6.67, 7},
        {-2.5, -2},
        {20.0 / 8, 2},
        {20.0 / 40, 0},
        {6.5, 6},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-3.7, -4},
        {0.49999999999999994, 0},
        {4503599627370497, 4503599627370497},
        {-4503599627370497, -4503599627370497},
        {kInfinity, kInfinity},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(value));
        EXPECT_EQ(RoundWhole(value), expected);
    }
    // NaN equals nothing, itself included, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(RoundWhole(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace hirei
