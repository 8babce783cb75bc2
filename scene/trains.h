#pragma once

#include "core/port.h"
#include "scene/frame_wait.h"

namespace hirei {

// Puts the train of direction active at its start with its beam lit and
// parks the other one below the window; the beam's frame lasts wait_ms.
void PlaceTrains(Port& port, FrameSchedule& frames, Direction active, double wait_ms);

}  // namespace hirei
