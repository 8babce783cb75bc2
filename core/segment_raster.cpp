/*
 * Turns a segment into the filled rectangles its 3-pixel stroke covers and hands them to the
 * caller's fill. Both ends go through WholePixel first, so all later steps are integer work. A
 * level or upright segment then takes one rectangle, and a slanted one is walked point by point.
 */
#include "core/segment_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hirei {
namespace {

// Small enough that the line arithmetic cannot overflow an int.
constexpr double kCoordinateLimit = 1 << 24;

}  // namespace

int WholePixel(float v) {
    if (std::isnan(v)) {
        return 0;
    }
    // The clamp comes before the cast because casting a double beyond int's range is undefined; an
    // infinity ends at the limit too.
    return static_cast<int>(std::clamp(std::round(static_cast<double>(v)), -kCoordinateLimit, kCoordinateLimit));
}

void RasterizeSegment(float x0, float y0, float x1, float y1,
                      const std::function<void(int left, int top, int width, int height)>& fill) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
        return;
    }
    int ax = WholePixel(x0);
    int ay = WholePixel(y0);
    const int bx = WholePixel(x1);
    const int by = WholePixel(y1);

    if (ay == by) {
        // Equal ends also land here and give one 3 x 3 square. From x 10 to 14 the rectangle
        // starts at 9 and is 7 wide.
        fill(std::min(ax, bx) - 1, ay - 1, std::abs(bx - ax) + 3, 3);
        return;
    }
    if (ax == bx) {
        fill(ax - 1, std::min(ay, by) - 1, 3, std::abs(by - ay) + 3);
        return;
    }

    // Bresenham over all octants, both end points included.
    const int dx = std::abs(bx - ax);
    const int dy = -std::abs(by - ay);
    const int sx = ax < bx ? 1 : -1;
    const int sy = ay < by ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        fill(ax - 1, ay - 1, 3, 3);
        if (ax == bx && ay == by) {
            break;
        }
        // Both tests read this one value, so a single pass may step in x and y together. From (0,
        // 0) to (2, 1) the points are (0, 0), (1, 1) and (2, 1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
}

}  // namespace hirei
