#pragma once

#include "lesson/lesson.h"
#include "ui/qt/stage/stage.h"
#include "ui/qt/stage/stage_controls.h"

namespace hirei {

// Reports every handled event of the controls to the lesson's dispatch.
void ConnectControls(const StageControls& controls, Lesson& lesson);
// Reports presses on the stage's drawing, where the cards lie.
void ConnectDrawing(Stage& stage, Lesson& lesson);

}  // namespace hirei
