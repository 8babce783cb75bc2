#pragma once

#include "app/runtime_surface.h"

namespace hirei {

// The start button: one run across the window, returning when it ends.
void Command2Click(RuntimeSurface& s);

}  // namespace hirei
