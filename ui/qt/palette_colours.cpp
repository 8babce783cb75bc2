/*
 * Maps each port colour to an opaque RGB value; Black, like a value outside the enumeration,
 * reaches the final return.
 */
#include "ui/qt/palette_colours.h"

#include <QColor>

namespace hirei {

QRgb PaletteRgb(Colour colour) {
    switch (colour) {
        case Colour::Grey: return qRgb(192, 192, 192);
        case Colour::Red: return qRgb(255, 0, 0);
        case Colour::Yellow: return qRgb(255, 255, 0);
        case Colour::White: return qRgb(255, 255, 255);
        case Colour::Black: break;
    }
    return qRgb(0, 0, 0);
}

}  // namespace hirei
