#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hirei {

// The page's file that a request's path names, relative to the page's
// folder ("index.html" for "/"), or nothing when the path is anything but a
// plain name of a file in the folder: percent-encoding that is malformed or
// hides a separator, a NUL or a control character; "." and ".." segments,
// hidden names, empty segments, backslashes; characters no page file uses;
// a folder ("/sub/"). The path is the raw one of the request line, before
// any query, not yet decoded.
std::optional<std::string> PageFileOf(std::string_view path);

}  // namespace hirei
