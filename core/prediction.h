#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hirei {

// A number held exactly as a fraction in lowest terms, the denominator
// positive.
struct ExactNumber {
    std::int64_t numerator;
    std::int64_t denominator;
    bool operator==(const ExactNumber&) const = default;
};

// A pupil's prediction read as pupils write numbers: "6", "6.0", "0.5",
// ".5", "-2.4", a fraction "12/7" or a mixed number "1 5/7" (also "1と5/7"),
// with or without a trailing "km" or "分", in full-width digits and signs as
// a Japanese keyboard types them, and with the minus signs "−", "－" and a
// leading "ー". Nothing for anything else: words, an exponent, an empty
// input, a number too long to be a pupil's.
std::optional<ExactNumber> ReadPrediction(std::string_view text);

// A value as the board printed it: NumberText's and QuotientText's forms
// (" 2", "-1.5", ".5", " 12/7", " 1E+15"), with or without "km". Nothing
// for a value it cannot hold exactly.
std::optional<ExactNumber> ReadBoardValue(std::string_view text);

// What lifting a card shows beside its value.
enum class PredictionMark {
    // The card held no prediction a pupil writes as a number.
    NotANumber,
    Right,
    Wrong,
};

// Checks a prediction against the value the card covers, as the board
// printed it: right when the two are the same number exactly.
PredictionMark CheckPrediction(std::string_view prediction, std::string_view board_text);

// The prediction as the card shows it, with its full-width characters and
// signs made the board's ("６" as "6", "−" as "-"), blanks trimmed; bounded
// in length, so a card never grows beyond what a pupil writes.
std::string PredictionText(std::string_view text);
inline constexpr std::size_t kLongestPrediction = 24;

}  // namespace hirei
