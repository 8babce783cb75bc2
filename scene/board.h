#pragma once

#include <cstdint>

#include "app/runtime_surface.h"

namespace hirei {

void DrawNumberLine(RuntimeSurface& s);
void DrawTableFrame(RuntimeSurface& s);
void EraseNumberLine(RuntimeSurface& s);
void EraseTable(RuntimeSurface& s);
void EraseBoard(RuntimeSurface& s);
// Either box of the Check1 array was clicked; both boxes are re-applied.
void Check1Click(RuntimeSurface& s, std::int16_t index);

}  // namespace hirei
