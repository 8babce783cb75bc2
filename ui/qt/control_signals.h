#pragma once

#include "lesson/lesson.h"
#include "ui/qt/window_layout.h"

namespace hirei {

// Reports every handled event of the controls to the lesson's dispatch.
void ConnectControls(const WindowControls& widgets, Lesson& lesson);

}  // namespace hirei
