#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

// Choices the reading and printing rules leave open:
// - Carriage returns are dropped along with blanks, tabs and line feeds, so a
//   pasted Windows line ending joins digits the same way a line feed does.
// - Only ASCII counts: a full-width digit or blank is an ordinary character.
// - &H and &O read an unsigned whole number: &HFFFF is 65535, not -1. A teacher
//   typing a hex speed means the number written, not a 16-bit bit pattern.
//   &H or &O without digits reads 0; any other text after "&" reads 0.
// - A text beyond the double range reads as the largest finite double of its
//   sign, never infinity: a speed of infinity times a minute count of 0 would
//   give NaN on the board. A text too small for a double reads as 0.
// - Values whose rounded decimal exponent is 15 or more, or below -4, are
//   printed in exponent form: " 1E+15", "-2.5E-05", at least two exponent
//   digits. Everything else is printed in positional form, so every whole
//   value up to 999999999999999 keeps its digits.
// - NaN prints " NaN" and the infinities " Inf" and "-Inf"; -0 prints " 0".

namespace hirei {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kSmallestPositionalExponent = -4;

// Bounds on the decimal order of magnitude beyond which a number is surely
// outside the double range; they keep huge exponents away from the parser.
constexpr std::int64_t kOverflowOrder = 330;
constexpr std::int64_t kUnderflowOrder = -350;
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

bool IsDroppedBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return !IsDroppedBlank(c); });
    return kept;
}

std::size_t CountLeading(std::string_view text, bool (*accepts)(char)) {
    std::size_t count = 0;
    while (count < text.size() && accepts(text[count])) {
        ++count;
    }
    return count;
}

// Hex digits of a whole number; strtod rounds them correctly however many
// there are, and a hex text has no radix character for the locale to change.
double ReadHexDigits(std::string_view digits) {
    if (digits.empty()) {
        return 0.0;
    }
    const std::string text = "0x" + std::string(digits);
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isinf(value) ? std::numeric_limits<double>::max() : value;
}

// Octal digits carry three bits each; regrouped by four they become hex digits,
// so long octal texts round as correctly as hex ones.
std::string OctalAsHex(std::string_view octal) {
    const std::size_t bit_count = octal.size() * 3;
    const std::size_t padding = (4 - bit_count % 4) % 4;
    std::string nibbles((bit_count + padding) / 4, '\0');
    std::size_t bit = padding;
    for (const char c : octal) {
        const int digit = c - '0';
        for (int mask = 4; mask != 0; mask >>= 1, ++bit) {
            if ((digit & mask) != 0) {
                nibbles[bit / 4] = static_cast<char>(nibbles[bit / 4] | (8 >> (bit % 4)));
            }
        }
    }
    for (char& nibble : nibbles) {
        nibble = "0123456789ABCDEF"[static_cast<unsigned char>(nibble)];
    }
    return nibbles;
}

double ReadRadixWhole(std::string_view after_prefix, char radix_letter) {
    if (radix_letter == 'H' || radix_letter == 'h') {
        return ReadHexDigits(after_prefix.substr(0, CountLeading(after_prefix, IsHexDigit)));
    }
    return ReadHexDigits(OctalAsHex(after_prefix.substr(0, CountLeading(after_prefix, IsOctalDigit))));
}

std::int64_t Saturated(std::int64_t value) { return std::clamp(value, -kExponentCap, kExponentCap); }

// The exponent part "E[sign]digits", if one follows; "1e" and "1e+" have none.
std::int64_t ReadExponent(std::string_view text) {
    if (text.empty() || (text[0] != 'E' && text[0] != 'e')) {
        return 0;
    }
    std::size_t pos = 1;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::int64_t exponent = 0;
    for (; pos < text.size() && IsDecimalDigit(text[pos]); ++pos) {
        exponent = Saturated(exponent * 10 + (text[pos] - '0'));
    }
    return negative ? -exponent : exponent;
}

// The magnitude of significant digits times ten to the given power, with
// values outside the double range brought to its largest finite value or 0.
double ScaledDigits(std::string_view significant, std::int64_t power_of_ten) {
    const std::int64_t order = power_of_ten + static_cast<std::int64_t>(significant.size());
    if (order > kOverflowOrder) {
        return std::numeric_limits<double>::max();
    }
    if (order < kUnderflowOrder) {
        return 0.0;
    }
    // Digits and a power of ten with no point: strtod reads that alike in
    // every locale, correctly rounded.
    std::string normalized(significant);
    normalized += 'e';
    normalized += std::to_string(power_of_ten);
    const double value = std::strtod(normalized.c_str(), nullptr);
    if (std::isinf(value)) {
        return std::numeric_limits<double>::max();
    }
    return value;
}

// The longest leading "[sign]digits[.digits][E[sign]digits]".
double ReadDecimal(std::string_view text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view whole = text.substr(pos, CountLeading(text.substr(pos), IsDecimalDigit));
    pos += whole.size();
    std::string_view fraction;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        fraction = text.substr(pos, CountLeading(text.substr(pos), IsDecimalDigit));
        pos += fraction.size();
    }
    if (whole.empty() && fraction.empty()) {
        return 0.0;
    }
    std::string significant;
    significant.reserve(whole.size() + fraction.size());
    significant.append(whole).append(fraction);
    std::int64_t power_of_ten = Saturated(ReadExponent(text.substr(pos)) - static_cast<std::int64_t>(fraction.size()));

    const std::size_t first_non_zero = significant.find_first_not_of('0');
    if (first_non_zero == std::string::npos) {
        return negative ? -0.0 : 0.0;
    }
    const std::size_t last_non_zero = significant.find_last_not_of('0');
    power_of_ten += static_cast<std::int64_t>(significant.size() - 1 - last_non_zero);
    const double magnitude = ScaledDigits(
        std::string_view(significant).substr(first_non_zero, last_non_zero - first_non_zero + 1), power_of_ten);
    return negative ? -magnitude : magnitude;
}

std::string PositionalForm(const std::string& digits, int exponent) {
    if (exponent < 0) {
        return "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    const auto whole_count = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole_count) {
        return digits + std::string(whole_count - digits.size(), '0');
    }
    return digits.substr(0, whole_count) + "." + digits.substr(whole_count);
}

std::string ExponentForm(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) {
        text += "." + digits.substr(1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const std::string exponent_digits = std::to_string(std::abs(exponent));
    if (exponent_digits.size() < 2) {
        text += '0';
    }
    return text + exponent_digits;
}

}  // namespace

double ReadNumber(std::string_view text) {
    const std::string kept = WithoutBlanks(text);
    const std::string_view rest(kept);
    if (rest.size() >= 2 && rest[0] == '&') {
        const char letter = rest[1];
        if (letter == 'H' || letter == 'h' || letter == 'O' || letter == 'o') {
            return ReadRadixWhole(rest.substr(2), letter);
        }
        return 0.0;
    }
    return ReadDecimal(rest);
}

std::string NumberText(double value) {
    if (std::isnan(value)) {
        return " NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? " Inf" : "-Inf";
    }
    const std::string sign = value < 0 ? "-" : " ";
    if (value == 0) {
        return sign + "0";
    }
    // Scientific form rounds to the significant digits once, correctly, and
    // tells the exponent of the rounded value: "d.dddddddddddddde+XX". The
    // locale may print any radix character, so only the digits are kept.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
    const std::string_view scientific(buffer);
    const std::size_t exponent_mark = scientific.find('e');
    std::string digits;
    std::copy_if(scientific.begin(), scientific.begin() + static_cast<std::ptrdiff_t>(exponent_mark),
                 std::back_inserter(digits), IsDecimalDigit);
    digits.erase(digits.find_last_not_of('0') + 1);
    const int exponent = std::atoi(buffer + exponent_mark + 1);

    if (exponent < kSmallestPositionalExponent || exponent >= kSignificantDigits) {
        return sign + ExponentForm(digits, exponent);
    }
    return sign + PositionalForm(digits, exponent);
}

std::string NumberText(std::int16_t value) { return NumberText(static_cast<double>(value)); }

std::string TextbookNumberText(double value) {
    std::string text = NumberText(value);
    // The sign or its blank comes first; a point right after it has no
    // whole digits before it.
    if (text.size() > 1 && text[1] == '.') text.insert(1, "0");
    return text;
}

double FloorWhole(double value) { return std::floor(value); }

// The program never changes the rounding mode, so it is to nearest, ties
// to even.
double RoundWhole(double value) { return std::nearbyint(value); }

}  // namespace hirei
