#include "server/request_path.h"

#include <cstddef>

namespace hirei {
namespace {

// Longer paths name no file of the page.
constexpr std::size_t kLongestPath = 256;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The characters of the page's file names; anything else (a space, a
// backslash, a NUL, a byte of UTF-8) names nothing the page has.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_' || c == '@' || c == '~' || c == '+';
}

// Decodes %XX escapes; nothing when an escape is malformed or stands for
// a separator.
std::optional<std::string> Decoded(std::string_view path) {
    std::string decoded;
    decoded.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            decoded += path[i];
            continue;
        }
        if (i + 2 >= path.size()) return std::nullopt;
        const int high = HexValue(path[i + 1]);
        const int low = HexValue(path[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        const char c = static_cast<char>(high * 16 + low);
        // An encoded slash would join segments that were checked apart.
        if (c == '/') return std::nullopt;
        decoded += c;
        i += 2;
    }
    return decoded;
}

bool IsPlainSegment(std::string_view segment) {
    // Empty segments ("//"), ".", ".." and hidden names such as ".git".
    if (segment.empty() || segment.front() == '.') return false;
    for (char c : segment) {
        if (!IsNameCharacter(c)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> PageFileOf(std::string_view path) {
    if (path.empty() || path.front() != '/' || path.size() > kLongestPath) return std::nullopt;
    if (path == "/") return "index.html";
    const std::optional<std::string> decoded = Decoded(path.substr(1));
    if (!decoded) return std::nullopt;
    std::string_view rest = *decoded;
    for (;;) {
        const std::size_t slash = rest.find('/');
        if (!IsPlainSegment(rest.substr(0, slash))) return std::nullopt;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return decoded;
}

}  // namespace hirei
