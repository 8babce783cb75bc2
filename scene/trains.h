#pragma once

#include "core/port.h"
#include "scene/frame_wait.h"

namespace hirei {

// Parks the train of the other direction below the window and puts the
// train of direction active at its start with its beam lit; the beam's
// frame, which lasts wait_ms, ends it.
void PlaceTrains(Port& port, FrameSchedule& frames, Direction active, double wait_ms);

}  // namespace hirei
