#pragma once

#include "core/port.h"
#include "scene/frame_wait.h"

namespace hirei {

// The headlight fan in front of the train of a direction, drawn at the
// picture's current place. Drawing ends with the frame wait, on the frames'
// schedule; erasing does not wait.
void DrawBeam(Port& port, FrameSchedule& frames, Direction d);
void EraseBeam(Port& port, Direction d);

// The speed a as typed into the speed box, read afresh at each call.
double Speed(const Port& port);

}  // namespace hirei
