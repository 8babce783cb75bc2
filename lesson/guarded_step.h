#pragma once

#include <functional>

#include "lesson/lesson.h"

namespace hirei {

// Both lessons' steps: a click on the other step button while a step moves
// the train would start from where that step began, so it is ignored; the
// step button locks itself while its step moves the train, hands the focus
// to the other one, and unlocks itself once move has returned, whether it
// found a minute to go to or not.
void GuardedStep(Lesson& lesson, bool forward, const std::function<void()>& move);

}  // namespace hirei
