#pragma once

#include <emscripten/val.h>

namespace hirei::web {

// Shows the stage at the largest scale that fits the browser's viewport,
// aspect kept and centred both ways, however small the viewport, with its
// corner on a whole device pixel so that the canvas maps onto device pixels
// one to one. In a 1000 x 509 viewport
// the stage sits at (0, 0) at scale 1. Returns the device pixels per stage
// pixel.
double FitStageToViewport(const emscripten::val& stage);

}  // namespace hirei::web
