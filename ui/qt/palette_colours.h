/*
 * Declares the conversion from the port's colours to Qt's RGB values.
 */
#pragma once

#include <QRgb>

#include "core/port.h"

namespace hirei {

QRgb PaletteRgb(Colour colour);

}  // namespace hirei
