/*
 * Checks how a pupil's typed prediction is judged against the text on the board, how board text
 * becomes an exact fraction, and how a prediction is cleaned up for its card. The three tests call
 * CheckPrediction, ReadBoardValue and PredictionText independently and share no state. The tables
 * fix both what is tolerated in writing and what counts as no number at all.
 */
#include "core/prediction.h"

#include <gtest/gtest.h>

#include <string>

namespace hirei {
namespace {

struct CheckCase {
    const char* prediction;
    // Board text as it is printed, with its leading space, bare decimal point or km.
    const char* board;
    PredictionMark mark;
};

constexpr PredictionMark kRight = PredictionMark::Right;
constexpr PredictionMark kWrong = PredictionMark::Wrong;
constexpr PredictionMark kNone = PredictionMark::NotANumber;

TEST(Prediction, RightWhenThePupilWritesTheBoardsValueAsPupilsWriteIt) {
    // Values compare as exact fractions without tolerance: "24/14" reduces to 12/7 and is right,
    // while 1.71428571428571 is close but wrong. A sign covers the whole mixed number, so "-1 5/7"
    // is -12/7. A unit may be left out, but two units in a row make the text no number. Unreadable
    // input yields NotANumber, not Wrong, even when it matches the board letter for letter, as
    // "1E+15" does.
    const CheckCase cases[] = {
        // 比例: the table's y and the number line's km.
        {"6", " 6", kRight},
        {"6.0", " 6", kRight},
        {"06", " 6", kRight},
        {"6.", " 6", kRight},
        {"+6", " 6", kRight},
        {"6km", " 6km", kRight},
        {"6 km", " 6km", kRight},
        {"6ｋｍ", " 6km", kRight},
        {"6㎞", " 6km", kRight},
        {"6", " 6km", kRight},
        {"0.5", ".5", kRight},
        {".5", ".5", kRight},
        {"1/2", ".5", kRight},
        {"-2.4", "-2.4", kRight},
        {"−2.4", "-2.4", kRight},
        {"－２．４", "-2.4", kRight},
        {"ー2.4", "-2.4", kRight},
        {"  ６  ", " 6", kRight},
        {"　6　", " 6", kRight},
        {"0", "0", kRight},
        {"-0", "0", kRight},
        {"0", "0km", kRight},
        {"1E+15", " 1E+15", kNone},
        // 反比例: the times, exact decimals and fractions.
        {"12/7", " 12/7", kRight},
        {"24/14", " 12/7", kRight},
        {"1 5/7", " 12/7", kRight},
        {"1と5/7", " 12/7", kRight},
        {"１と５／７", " 12/7", kRight},
        {"-1 5/7", "-12/7", kRight},
        {"12/5", " 2.4", kRight},
        {"2 2/5", " 2.4", kRight},
        {"2.4分", " 2.4", kRight},
        {"2.4 分", " 2.4", kRight},
        {"4分", " 4", kRight},
        {"-4", "-4", kRight},
        {"120/7", " 120/7", kRight},
        // Wrong numbers.
        {"7", " 6", kWrong},
        {"-6", " 6", kWrong},
        {"6", "-6", kWrong},
        {"2", " 2.4", kWrong},
        {"1.7", " 12/7", kWrong},
        {"1.71428571428571", " 12/7", kWrong},
        {"5/7", " 12/7", kWrong},
        {"0.50001", ".5", kWrong},
        // No prediction at all.
        {"", " 6", kNone},
        {"   ", " 6", kNone},
        {"abc", " 6", kNone},
        {"ろく", " 6", kNone},
        {"1e3", " 1000", kNone},
        {"6/0", " 6", kNone},
        {"1 5/0", " 6", kNone},
        {".", " 6", kNone},
        {"-", " 6", kNone},
        {"6..0", " 6", kNone},
        {"6-", " 6", kNone},
        {"--6", " 6", kNone},
        {"6ー", " 6", kNone},
        {"1/2/3", " 6", kNone},
        {"1.5/2", " 6", kNone},
        {"6 7", " 6", kNone},
        {"6km分", " 6", kNone},
        {"1234567890123456", " 6", kNone},
        {"0x10", " 16", kNone},
        {"&H10", " 16", kNone},
        {"\xff\xfe", " 6", kNone},
    };
    for (const CheckCase& c : cases) {
        EXPECT_EQ(CheckPrediction(c.prediction, c.board), c.mark) << "[" << c.prediction << "] on [" << c.board << "]";
    }
}

TEST(Prediction, ReadsTheBoardsFormsExactly) {
    // The inner parentheses keep the preprocessor from splitting the braces at the comma. Here 2.4
    // is 24/10, reduced to 12/5.
    EXPECT_EQ(ReadBoardValue(" 2.4"), (ExactNumber{12, 5}));
    EXPECT_EQ(ReadBoardValue("-120/7"), (ExactNumber{-120, 7}));
    EXPECT_EQ(ReadBoardValue(".012"), (ExactNumber{3, 250}));
    // Exponents are read on the board though not from a pupil: 2.5E-05 is 25/1000000, or 1/40000,
    // with the sign on the numerator.
    EXPECT_EQ(ReadBoardValue("-2.5E-05"), (ExactNumber{-1, 40000}));
    EXPECT_EQ(ReadBoardValue(" 1.5km"), (ExactNumber{3, 2}));
    EXPECT_FALSE(ReadBoardValue(" 1.2E+308")) << "beyond what a fraction of 64-bit parts holds";
    EXPECT_FALSE(ReadBoardValue("×"));
}

TEST(Prediction, ACardShowsThePredictionInTheBoardsCharactersAndNoLongerThanAPupilWrites) {
    // Outer spaces go and full-width digits, sign and point become half-width; the unit two lines
    // down keeps its full-width letters.
    EXPECT_EQ(PredictionText("  －２．４  "), "-2.4");
    EXPECT_EQ(PredictionText("１と５／７"), "1と5/7");
    EXPECT_EQ(PredictionText("6ｋｍ"), "6ｋｍ");
    EXPECT_EQ(PredictionText("ろく"), "ろく");
    // Relies on kLongestPrediction being at most 100; longer text is cut, not rejected.
    EXPECT_EQ(PredictionText(std::string(100, '7')), std::string(kLongestPrediction, '7'));
    EXPECT_EQ(PredictionText("6\n\t\x01"), "6");
}

}  // namespace
}  // namespace hirei
