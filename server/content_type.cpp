/*
 * Finds the type of a file by comparing the end of its name with a fixed table, and falls back to
 * plain bytes when no row fits.
 */
#include "server/content_type.h"

#include <array>
#include <cstddef>
#include <utility>

namespace hirei {
namespace {

// Endings must be in lower case, since only the name's letters are folded. Each starts with its
// dot, so "data.json" cannot match ".js" and the order of rows does not matter.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kTypes = {{
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".webmanifest", "application/manifest+json"},
    {".json", "application/json"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".png", "image/png"},
    {".svg", "image/svg+xml"},
    {".ico", "image/vnd.microsoft.icon"},
    {".txt", "text/plain; charset=utf-8"},
}};

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    // Without this, the subtraction below would wrap round for a name shorter than the ending.
    if (text.size() < ending.size()) return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ending[i]) return false;
    }
    return true;
}

}  // namespace

// The view returned points at a string literal, so it outlives file_name.
std::string_view ContentTypeOf(std::string_view file_name) {
    for (const auto& [ending, type] : kTypes) {
        if (EndsWithIgnoringCase(file_name, ending)) return type;
    }
    return "application/octet-stream";
}

}  // namespace hirei
