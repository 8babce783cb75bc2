#pragma once

#include "lesson/lesson.h"
#include "scene/cards.h"
#include "scene/proportion_graph.h"

namespace hirei {

// The 比例 lesson's start button: one run across the window at the speed
// typed when it starts, returning when it ends. With a board box ticked the
// run can be stopped once the front has reached Ａ, and it marks the whole
// minutes on the board and plots them.
void ProportionStart(Lesson& lesson, Graph& graph, Cards& cards);

}  // namespace hirei
