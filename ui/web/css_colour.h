#pragma once

#include <string>

#include "core/colour.h"

namespace hirei::web {

// A colour as the page's style and canvases take it: "#rrggbb".
std::string CssColour(const Rgb& rgb);
inline std::string CssColour(Colour colour) { return CssColour(PaletteRgb(colour)); }

}  // namespace hirei::web
