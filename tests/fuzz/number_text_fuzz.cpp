// Feeds arbitrary bytes to the number conversions: as a text to read, as the
// bits of a double to print and read back, and as a minute count to print.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/number_text.h"

namespace {

void Require(bool holds, const char* what, const std::string& detail) {
    if (!holds) {
        std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
        std::abort();
    }
}

std::string Describe(double value) {
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    *end++ = ' ';
    end = std::to_chars(end, buffer + sizeof buffer - 1, value, std::chars_format::hex).ptr;
    return std::string(buffer, end);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// " " or "-", then digits with at most one point, no 0 before the point, no
// spare zeros after it, at most 15 significant digits, then maybe "E±dd".
void RequireWellFormed(double value, const std::string& text) {
    const std::string detail = Describe(value) + " -> \"" + text + "\"";
    Require(text.size() >= 2, "text too short", detail);
    Require(text[0] == (value < 0 ? '-' : ' '), "wrong sign", detail);

    const std::string_view body = std::string_view(text).substr(1);
    const std::size_t mark = body.find('E');
    const std::string_view mantissa = body.substr(0, mark);
    if (mark != std::string_view::npos) {
        const std::string_view exponent = body.substr(mark + 1);
        Require(exponent.size() >= 3 && (exponent[0] == '+' || exponent[0] == '-'), "malformed exponent", detail);
        for (const char c : exponent.substr(1)) {
            Require(IsDigit(c), "malformed exponent", detail);
        }
    }

    const std::size_t point = mantissa.find('.');
    Require(!mantissa.empty() && mantissa.find('.', point + 1) == std::string_view::npos, "malformed mantissa", detail);
    if (point != std::string_view::npos) {
        Require(point == 0 || mantissa[0] != '0', "0 before the point", detail);
        Require(point + 1 < mantissa.size() && mantissa.back() != '0', "spare zeros", detail);
    } else {
        Require(mantissa == "0" || mantissa[0] != '0', "leading zero", detail);
    }
    int significant = 0;
    for (const char c : mantissa) {
        if (c == '.') {
            continue;
        }
        Require(IsDigit(c), "not a digit", detail);
        if (significant > 0 || c != '0') {
            ++significant;
        }
    }
    Require(significant <= 15, "too many digits", detail);
}

// Printing rounds to 15 significant digits (relative error at most 5e-15) and
// reading rounds to the nearest double, which for subnormals is off by up to
// half the smallest one.
void RequireReadsBack(double value) {
    const std::string text = hirei::NumberText(value);
    RequireWellFormed(value, text);
    const double back = hirei::ReadNumber(text);
    const double tolerance = 1e-14 * std::fabs(value) + std::numeric_limits<double>::denorm_min();
    Require(std::fabs(back - value) <= tolerance, "read back differs",
            Describe(value) + " -> \"" + text + "\" -> " + Describe(back));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double read = hirei::ReadNumber(text);
    Require(std::isfinite(read), "text read as a non-finite number", Describe(read));
    RequireReadsBack(read);

    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        const std::string printed = hirei::NumberText(bits);
        if (std::isfinite(bits)) {
            RequireReadsBack(bits);
        } else {
            Require(!printed.empty(), "non-finite value printed empty", Describe(bits));
        }
    }

    if (size >= sizeof(std::int16_t)) {
        std::int16_t minutes = 0;
        std::memcpy(&minutes, data, sizeof minutes);
        const std::string printed = hirei::NumberText(minutes);
        RequireWellFormed(minutes, printed);
        Require(hirei::ReadNumber(printed) == minutes, "minute count read back differs", printed);
    }
    return 0;
}
