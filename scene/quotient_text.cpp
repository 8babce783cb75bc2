/*
 * Makes both numbers whole with the same power of ten, then reduces them by their greatest common
 * divisor. If the reduced denominator has a prime factor other than 2 and 5, the result is a
 * fraction; the remaining cases, a zero divisor among them, go to TextbookNumberText with the
 * plain division.
 */
#include "scene/quotient_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "core/number_text.h"

namespace hirei {
namespace {

constexpr int kMostDecimals = 9;
constexpr double kLargestWhole = 1e15;

// value times 10^decimals as a whole number, if it is one.
std::optional<std::int64_t> Scaled(double value, int decimals) {
    const double scaled = value * std::pow(10.0, decimals);
    // Written as a negated less-than so that NaN is refused too; the bound also keeps the cast
    // below within 64 bits.
    if (!(std::fabs(scaled) < kLargestWhole)) return std::nullopt;
    const double whole = std::round(scaled);
    // The tolerance absorbs the rounding error of decimals that a double cannot hold exactly.
    if (std::fabs(scaled - whole) > 1e-9 * std::max(1.0, std::fabs(whole))) return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

// Needs a denominator other than 0, which would be halved forever; 40 shrinks to 5, then to 1,
// while 7 stays 7.
bool EndsAsDecimal(std::int64_t denominator) {
    for (std::int64_t factor : {2, 5}) {
        while (denominator % factor == 0) denominator /= factor;
    }
    return denominator == 1;
}

}  // namespace

std::string QuotientText(double d, double x) {
    // For 12 / 0.7, no decimals fails on 0.7; one decimal gives 120 and 7, printed as " 120/7".
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        const auto numerator = Scaled(d, decimals);
        const auto denominator = Scaled(x, decimals);
        if (!numerator || !denominator) continue;
        if (*denominator == 0) break;
        const std::int64_t common = std::gcd(*numerator, *denominator);
        std::int64_t p = *numerator / common;
        std::int64_t q = *denominator / common;
        if (q < 0) {
            p = -p;
            q = -q;
        }
        if (EndsAsDecimal(q)) break;
        return (p < 0 ? "-" : " ") + std::to_string(std::llabs(p)) + "/" + std::to_string(q);
    }
    return TextbookNumberText(d / x);
}

}  // namespace hirei
