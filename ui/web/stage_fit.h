#pragma once

#include <emscripten/val.h>

namespace hirei::web {

// Shows the stage, and the graph pane while it is shown, at the largest
// scale that fits the browser's viewport, aspect kept and centred both
// ways, however small the viewport, with their corners on whole device
// pixels so that the canvases map onto device pixels one to one. The pane
// stands right of the stage, or below it where that shows the two larger.
// In a 1000 x 509 viewport the stage alone sits at (0, 0) at scale 1.
// Returns the device pixels per stage pixel.
double FitStageToViewport(const emscripten::val& stage, const emscripten::val& graph);

}  // namespace hirei::web
