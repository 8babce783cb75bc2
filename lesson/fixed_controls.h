#pragma once

#include <span>

#include "lesson/lesson.h"

namespace hirei {

// Fixes controls as a setup asks: they are disabled now and stay so.
void FixControls(Lesson& lesson, std::span<const Control> controls);

// Enables a control that a run or a step locked, unless a setup fixed it.
void Unlock(Lesson& lesson, Control control);

}  // namespace hirei
