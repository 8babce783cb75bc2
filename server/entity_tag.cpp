/*
 * Makes a quoted tag from the hash of a file's bytes, and checks whether a request header names
 * such a tag. The comparison includes the quotes, so the tag passed in must have the form
 * EntityTagOf returns.
 */
#include "server/entity_tag.h"

#include <nettle/sha2.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace hirei {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string EntityTagOf(std::string_view content) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, content.size(), reinterpret_cast<const std::uint8_t*>(content.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest;
    sha256_digest(&context, digest.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string tag = "\"";
    for (std::uint8_t byte : digest) {
        // High half first: byte 0xAF becomes "af".
        tag += kHex[byte >> 4];
        tag += kHex[byte & 15];
    }
    return tag + "\"";
}

bool NoneMatchNames(std::string_view if_none_match, std::string_view tag) {
    // The star counts only as the whole value, not as one item of a list.
    if (Trimmed(if_none_match) == "*") return true;
    std::string_view rest = if_none_match;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        // Without a comma, find gives npos and substr takes all that is left. The tag is quoted
        // hex, so splitting at commas cannot cut a match in two.
        std::string_view item = Trimmed(rest.substr(0, comma));
        if (item.substr(0, 2) == "W/") item.remove_prefix(2);
        if (item == tag) return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace hirei
