/*
 * Declares the conversion from a drawing colour to Qt's pixel value.
 */
#pragma once

#include <QRgb>

#include "app/runtime_surface.h"

namespace hirei {

QRgb PaletteRgb(Colour colour);

}  // namespace hirei
