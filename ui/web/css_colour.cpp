/*
 * Formats three channels as lower-case hex pairs: 255, 128, 0 gives "#ff8000".
 */
#include "ui/web/css_colour.h"

#include <cstdio>

namespace hirei::web {

std::string CssColour(const Rgb& rgb) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return hex;
}

}  // namespace hirei::web
