#pragma once

#include "app/runtime_surface.h"
#include "app/window/form1_layout.h"

namespace hirei {

// Connects each handled event of the controls to its handler, which acts
// through surface.
void ConnectHandlers(const Form1Widgets& widgets, RuntimeSurface& surface);

}  // namespace hirei
