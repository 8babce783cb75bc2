#pragma once

#include "core/port.h"
#include "scene/board_boxes.h"

namespace hirei {

// The lesson's readings of its controls. The lesson reads them when a
// control is picked or clicked, or when a run or a step starts, and passes
// the values down to the scene.

// The boxes' ticks.
BoardBoxes ReadBoxes(const Port& port);
// The speed a as typed into the speed box or picked from its list.
double ReadSpeed(const Port& port);
// d: the distance box's km from Ａ to Ｂ, or the list's first distance where
// the box shows none the lesson can use.
double ReadDistance(const Port& port);

}  // namespace hirei
