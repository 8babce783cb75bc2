#pragma once

#include "core/port.h"

namespace hirei {

// Puts the train of direction active at its start with its beam lit and
// parks the other one below the window.
void PlaceTrains(Port& port, Direction active);

}  // namespace hirei
