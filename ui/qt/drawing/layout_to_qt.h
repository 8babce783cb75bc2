#pragma once

#include <QColor>
#include <QRect>

#include <algorithm>
#include <cmath>

#include "core/colour.h"
#include "core/stage_scale.h"

namespace hirei {

inline QColor ToQColor(const Rgb& rgb) { return {rgb.red, rgb.green, rgb.blue}; }

// A rectangle of the layout, in stage pixels, as Qt's.
inline QRect ToQRect(const StageRect& r) { return {r.left, r.top, r.width, r.height}; }

// A size in stage pixels at a factor, never less than one screen pixel, so
// that a margin or a border never vanishes at the smallest zoom.
inline int ScreenSize(int stage_pixels, double factor) {
    return std::max(1, static_cast<int>(std::lround(stage_pixels * factor)));
}

// The screen pixels of a rectangle of stage pixels at a factor.
inline QRect ToScreen(const QRect& stage, double factor) {
    const QPoint topLeft(StagePixel(stage.left(), factor), StagePixel(stage.top(), factor));
    const QPoint end(StagePixel(stage.left() + stage.width(), factor),
                     StagePixel(stage.top() + stage.height(), factor));
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

}  // namespace hirei
