#pragma once

#include "lesson/lesson.h"
#include "scene/cards.h"
#include "scene/proportion_graph.h"

namespace hirei {

// The 比例 lesson's step buttons: forward to the next whole minute, back to
// the one before the minute shown, before Ａ as after it.
void ProportionStep(Lesson& lesson, Graph& graph, Cards& cards, bool forward);

}  // namespace hirei
