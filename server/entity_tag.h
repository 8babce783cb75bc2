#pragma once

#include <string>
#include <string_view>

namespace hirei {

// The validator of a file's content: its SHA-256 in hex, quoted as an
// entity tag, so that it changes exactly when the bytes do, whatever the
// file's dates say.
std::string EntityTagOf(std::string_view content);

// Whether an If-None-Match header's value names the tag, so that the
// browser's copy is current (304): "*", or a list of tags compared weakly
// (W/"x" matches "x"), as a GET is compared.
bool NoneMatchNames(std::string_view if_none_match, std::string_view tag);

}  // namespace hirei
