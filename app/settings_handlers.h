#pragma once

#include <cstdint>

#include "app/runtime_surface.h"

namespace hirei {

inline constexpr const char* kWindowTitle = "62 比例と反比例 (by t.Varno)";

// Load of Form1: the title, then a reset scene.
void FormLoad(RuntimeSurface& s);
// Puts the selected train at its start with its beam, parks the other one,
// clears the board and redraws what the boxes ask for.
void ResetScene(RuntimeSurface& s);
void Option1Click(RuntimeSurface& s, std::int16_t index);
// An item picked from the speed list.
void Combo1Click(RuntimeSurface& s);
void Command1Click(RuntimeSurface& s);
void Command6Click(RuntimeSurface& s);

}  // namespace hirei
