#pragma once

#include "lesson/lesson.h"

namespace hirei {

// Stop: asks a running board run to end and unlocks the step buttons.
void Stop(Lesson& lesson);
// Forward: to the next whole minute.
void StepForward(Lesson& lesson);
// Back: to the whole minute before the one shown.
void StepBack(Lesson& lesson);

}  // namespace hirei
