#pragma once

#include <string>

#include "core/colour.h"

namespace hirei::web {

// A colour as the page's style writes it: "#rrggbb".
std::string CssColour(const Rgb& rgb);

}  // namespace hirei::web
