#pragma once

#include <functional>

namespace hirei {

// A coordinate as a whole pixel: rounded half away from zero and clamped far
// beyond any window, so that conversion and line arithmetic stay defined;
// NaN gives 0.
int WholePixel(float v);

// The pixels that a segment from (x0, y0) to (x1, y1) paints with the
// 3-pixel pen: a 3 x 3 square at each point of the line, both end points
// included (end points are rounded to whole pixels first). They come as
// filled rectangles (left, top, width, height): one for a horizontal or
// vertical segment, one square per point otherwise. Drawing and erasing
// share this, so an erase in white covers exactly what the draw painted.
void RasterizeSegment(float x0, float y0, float x1, float y1,
                      const std::function<void(int left, int top, int width, int height)>& fill);

}  // namespace hirei
