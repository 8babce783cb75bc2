#pragma once

#include <string_view>

namespace hirei {

// The Content-Type of a page file by its name's ending, matched without
// regard to case; text in UTF-8. Endings the page does not use are sent as
// bytes to save, never as something a browser runs or shows.
std::string_view ContentTypeOf(std::string_view file_name);

}  // namespace hirei
