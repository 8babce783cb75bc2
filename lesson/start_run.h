#pragma once

#include "lesson/lesson.h"

namespace hirei {

// The start button: one run across the window, returning when it ends.
void Start(Lesson& lesson);

}  // namespace hirei
