#pragma once

#include "app/runtime_surface.h"

namespace hirei {

// The headlight fan in front of the train, drawn at the picture's current
// place. Drawing ends with the frame wait; erasing does not wait.
void DrawBeamEast(RuntimeSurface& s);
void EraseBeamEast(RuntimeSurface& s);
void DrawBeamWest(RuntimeSurface& s);
void EraseBeamWest(RuntimeSurface& s);

// The pair for a direction, for the animations.
void DrawBeam(RuntimeSurface& s, bool east);
void EraseBeam(RuntimeSurface& s, bool east);

// The speed a as typed into the speed box, read afresh at each call.
double Speed(const RuntimeSurface& s);

}  // namespace hirei
