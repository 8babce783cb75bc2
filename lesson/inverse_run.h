#pragma once

#include "lesson/lesson.h"
#include "scene/cards.h"
#include "scene/inverse_runs.h"

namespace hirei {

// The 反比例 lesson's start button: one run from the edge beyond Ａ and Ｂ
// across the window at one second a minute, at the speed typed when it
// starts; the time is recorded when the front passes Ｂ. A speed of 0 leaves
// the train standing at its start.
void InverseStart(Lesson& lesson, InverseRuns& runs, Cards& cards, double d);
// Its step buttons: to the next whole minute, or to the one before the
// minute shown, before Ａ as after it.
void InverseStep(Lesson& lesson, InverseRuns& runs, Cards& cards, double d, bool forward);

}  // namespace hirei
