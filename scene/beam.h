#pragma once

#include "core/port.h"
#include "scene/frame_wait.h"

namespace hirei {

// The headlight fan in front of the train of a direction, drawn at the
// picture's current place. Drawing ends with the frame wait of wait_ms, on
// the frames' schedule; erasing does not wait.
void DrawBeam(Port& port, FrameSchedule& frames, Direction d, double wait_ms);
void EraseBeam(Port& port, Direction d);

}  // namespace hirei
