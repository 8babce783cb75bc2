#pragma once

#include "app/runtime_surface.h"

namespace hirei {

// Stop: asks a running board run to end and unlocks the step buttons.
void Command3Click(RuntimeSurface& s);
// Forward: to the next whole minute.
void Command4Click(RuntimeSurface& s);
// Back: to the whole minute before the one shown.
void Command5Click(RuntimeSurface& s);

}  // namespace hirei
