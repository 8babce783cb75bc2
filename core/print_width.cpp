#include "core/print_width.h"

namespace hirei {

// The board prints numbers, "km" and full-width signs: ASCII is half-width,
// the rest whole.
double PrintWidth(std::string_view utf8) {
    double width = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            width += kPrintPixels / 2.0;
        } else if ((byte & 0xC0) != 0x80) {
            // A lead byte: one character, whatever its length.
            width += kPrintPixels;
        }
    }
    return width;
}

}  // namespace hirei
