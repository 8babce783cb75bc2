/*
 * Reads numbers written by pupils or printed by the board as exact fractions and compares them
 * without floating point. Text passes through PlainText, which folds full-width and variant
 * characters into a small ASCII alphabet, then loses its outer blanks and unit, and a Reader walks
 * the rest. Both readers share Unsigned and end in Reduced, so 0.5, 1/2 and ５/１０ give the same
 * pair. Input that does not parse to its very end yields nothing rather than a partial value.
 * PredictionText stands apart: it tidies what was typed and does not judge whether it is a number.
 */
#include "core/prediction.h"

#include <cstdlib>
#include <numeric>
#include <vector>

namespace hirei {
namespace {

// More digits than this are no pupil's number, and keep every product of
// two parts inside 128 bits.
constexpr std::size_t kMostDigits = 15;

// Decodes one UTF-8 character at text[pos], moving pos past it; 0xFFFD for a
// broken sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    // The lead byte's high bits give the length; 0 marks a continuation byte or an invalid lead.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // A broken sequence skips one byte, not the claimed length, so decoding can pick up again at
    // the next valid character.
    if (length == 0 || pos + static_cast<std::size_t>(length) > text.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The shifted mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for two, three or
    // four bytes. と, the bytes E3 81 A8, builds up as 0x3, 0xC1, 0x3068.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(pos + static_cast<std::size_t>(i)) & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(pos + static_cast<std::size_t>(i)) & 0x3F);
    }
    pos += static_cast<std::size_t>(length);
    return c;
}

// The characters a pupil's number is written with, as the board writes
// them: 'M' stands for 分 and '&' for と; anything else is '?'.
char Plain(char32_t c, bool first) {
    if (c >= U'0' && c <= U'9') return static_cast<char>(c);
    if (c >= U'０' && c <= U'９') return static_cast<char>('0' + (c - U'０'));
    switch (c) {
        case U'.':
        case U'．': return '.';
        case U'/':
        case U'／': return '/';
        case U'-':
        case U'－':
        case U'−':
        case U'‐':
        case U'‑':
        case U'–': return '-';
        // The kana keyboard's long vowel sign stands where its minus is.
        case U'ー': return first ? '-' : '?';
        case U'+':
        case U'＋': return '+';
        case U' ':
        case U'\t':
        case U'　': return ' ';
        case U'k':
        case U'K':
        case U'ｋ':
        case U'Ｋ': return 'k';
        case U'm':
        case U'M':
        case U'ｍ':
        case U'Ｍ': return 'm';
        case U'㎞': return 'K';
        case U'分': return 'M';
        case U'と': return '&';
        // Kept apart from '?' because ReadBoardValue needs it for exponents, while ReadPrediction
        // refuses it.
        case U'E':
        case U'e': return 'E';
        default: return '?';
    }
}

std::string PlainText(std::string_view text) {
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = NextCodePoint(text, pos);
        // Leading blanks do not count, so " ー３" reads as -3, whereas a ー after a digit becomes
        // '?'.
        const bool first = out.find_first_not_of(' ') == std::string::npos;
        const char p = Plain(c, first);
        out += p == 'K' ? std::string("km") : std::string(1, p);
    }
    return out;
}

// The result points into the caller's string, which must outlive it.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Drops a trailing unit the value may be written with.
std::string_view WithoutUnit(std::string_view s) {
    // Trimming again removes the blank between value and unit, as in "12 km".
    if (s.ends_with("km")) return Trimmed(s.substr(0, s.size() - 2));
    if (s.ends_with("M")) return Trimmed(s.substr(0, s.size() - 1));
    return s;
}

// A cursor over text it does not own. A failed Digits may still have moved pos, so callers give up
// instead of trying another reading.
struct Reader {
    std::string_view s;
    std::size_t pos = 0;

    bool AtEnd() const { return pos == s.size(); }
    bool Take(char c) {
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // The digits here, or nothing when there are none or too many.
    std::optional<std::string_view> Digits() {
        const std::size_t start = pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos;
        if (pos == start || pos - start > kMostDigits) return std::nullopt;
        return s.substr(start, pos - start);
    }
};

// Has no overflow check: callers pass at most kMostDigits digits.
std::int64_t Whole(std::string_view digits) {
    std::int64_t value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// Brings a fraction to lowest terms with the sign on the numerator, so equal values have equal
// parts. For 6/-4 the signs flip to -6/4, Euclid's steps find 2, and the result is -3/2; zero
// becomes 0/1. A zero denominator gives nothing.
std::optional<ExactNumber> Reduced(__int128 numerator, __int128 denominator) {
    if (denominator == 0) return std::nullopt;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 a = numerator < 0 ? -numerator : numerator;
    __int128 b = denominator;
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        numerator /= a;
        denominator /= a;
    }
    // Checked after reducing, so large parts that cancel still pass, and the narrowing casts below
    // cannot lose bits.
    constexpr __int128 kLimit = static_cast<__int128>(1) << 62;
    if (numerator > kLimit || numerator < -kLimit || denominator > kLimit) return std::nullopt;
    return ExactNumber{static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator)};
}

__int128 TenTo(std::size_t n) {
    __int128 p = 1;
    for (std::size_t i = 0; i < n; ++i) p *= 10;
    return p;
}

// A decimal "12", "12.", "12.5" or ".5" from the reader's place: the value
// as numerator over a power of ten.
std::optional<std::pair<__int128, __int128>> Decimal(Reader& r) {
    std::string_view whole;
    if (r.pos < r.s.size() && r.s[r.pos] != '.') {
        const auto digits = r.Digits();
        if (!digits) return std::nullopt;
        whole = *digits;
    }
    std::string_view fraction;
    if (r.Take('.')) {
        const std::size_t start = r.pos;
        while (r.pos < r.s.size() && r.s[r.pos] >= '0' && r.s[r.pos] <= '9') ++r.pos;
        fraction = r.s.substr(start, r.pos - start);
        // A point needs a digit on one side at least.
        if (whole.empty() && fraction.empty()) return std::nullopt;
    } else if (whole.empty()) {
        return std::nullopt;
    }
    // The fraction's digits were scanned without a limit, so this must come before Whole. "12.5"
    // then gives 125 over 10.
    if (whole.size() + fraction.size() > kMostDigits) return std::nullopt;
    const __int128 scale = TenTo(fraction.size());
    return std::make_pair((whole.empty() ? 0 : Whole(whole)) * scale + (fraction.empty() ? 0 : Whole(fraction)), scale);
}

// The number after the sign: a decimal, a fraction, or a whole number and a
// fraction (a mixed number) when mixed is allowed.
std::optional<ExactNumber> Unsigned(Reader& r, bool negative, bool mixed) {
    const std::size_t start = r.pos;
    const auto first = Decimal(r);
    if (!first) return std::nullopt;
    // A decimal point rules out both fraction forms, so "1.5/2" is refused.
    const bool whole_first = r.s.substr(start, r.pos - start).find('.') == std::string_view::npos;
    const int sign = negative ? -1 : 1;
    if (r.AtEnd()) return Reduced(sign * first->first, first->second);
    if (whole_first && r.Take('/')) {
        const auto denominator = r.Digits();
        if (!denominator || !r.AtEnd()) return std::nullopt;
        return Reduced(sign * first->first, Whole(*denominator));
    }
    // Reading s[r.pos] is valid because the AtEnd case has already returned.
    if (mixed && whole_first && (r.s[r.pos] == ' ' || r.s[r.pos] == '&')) {
        while (r.Take(' ')) {
        }
        if (r.Take('&')) {
            while (r.Take(' ')) {
            }
        }
        const auto numerator = r.Digits();
        if (!numerator || !r.Take('/')) return std::nullopt;
        const auto denominator = r.Digits();
        if (!denominator || !r.AtEnd() || Whole(*denominator) == 0) return std::nullopt;
        const __int128 d = Whole(*denominator);
        // The sign covers the whole sum: "-1と1/2" is -(1 * 2 + 1) / 2 = -3/2, not -1 + 1/2.
        return Reduced(sign * (first->first * d + Whole(*numerator)), d);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ExactNumber> ReadPrediction(std::string_view text) {
    // A UTF-8 character takes at most four bytes, so longer text surely holds more than
    // kLongestPrediction characters.
    if (text.size() > 4 * kLongestPrediction) return std::nullopt;
    const std::string plain = PlainText(text);
    if (plain.find_first_of("?E") != std::string::npos) return std::nullopt;
    Reader r{WithoutUnit(Trimmed(plain))};
    const bool negative = r.Take('-');
    if (!negative) r.Take('+');
    return Unsigned(r, negative, true);
}

// Unlike ReadPrediction, this accepts an exponent but neither a leading plus nor a mixed number.
std::optional<ExactNumber> ReadBoardValue(std::string_view text) {
    const std::string plain = PlainText(text);
    if (plain.find('?') != std::string::npos) return std::nullopt;
    std::string_view body = WithoutUnit(Trimmed(plain));
    // NumberText's exponent form: " 1E+15", "-2.5E-05".
    long exponent = 0;
    if (const std::size_t e = body.find('E'); e != std::string_view::npos) {
        const std::string digits(body.substr(e + 1));
        char* end = nullptr;
        exponent = std::strtol(digits.c_str(), &end, 10);
        // strtol must consume all the digits. The limit of 18 keeps the products below inside 128
        // bits, as both parts are at most 2^62.
        if (digits.empty() || *end != '\0' || exponent > 18 || exponent < -18) return std::nullopt;
        body = body.substr(0, e);
    }
    Reader r{body};
    const bool negative = r.Take('-');
    std::optional<ExactNumber> value = Unsigned(r, negative, false);
    if (!value || exponent == 0) return value;
    // For "-2.5E-05" the value is -5/2 and the scale 100000, so -5/200000 reduces to -1/40000.
    const __int128 scale = TenTo(static_cast<std::size_t>(exponent < 0 ? -exponent : exponent));
    return exponent > 0 ? Reduced(value->numerator * scale, value->denominator)
                        : Reduced(value->numerator, value->denominator * scale);
}

PredictionMark CheckPrediction(std::string_view prediction, std::string_view board_text) {
    const std::optional<ExactNumber> predicted = ReadPrediction(prediction);
    if (!predicted) return PredictionMark::NotANumber;
    // There is no tolerance: 1/3 does not match ".333333333333333". A board text that cannot be
    // read also gives Wrong, since the prediction holds a value here.
    return predicted == ReadBoardValue(board_text) ? PredictionMark::Right : PredictionMark::Wrong;
}

std::string PredictionText(std::string_view text) {
    std::string out;
    std::size_t shown = 0;
    for (std::size_t pos = 0; pos < text.size() && shown < kLongestPrediction;) {
        const std::size_t start = pos;
        const char32_t c = NextCodePoint(text, pos);
        const char p = Plain(c, out.empty());
        // Dropped characters do not count towards the limit. Tabs go here too, although Plain
        // would turn them into blanks.
        if (c == 0xFFFD || c < 0x20) continue;
        if (p != '?' && p != 'M' && p != '&' && p != 'K' && p != 'k' && p != 'm' && p != 'E') {
            out += p == ' ' ? ' ' : p;
        } else {
            out.append(text.substr(start, pos - start));
        }
        ++shown;
    }
    return std::string(Trimmed(out));
}

}  // namespace hirei
