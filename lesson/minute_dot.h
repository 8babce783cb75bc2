#pragma once

#include "lesson/lesson.h"

namespace hirei {

// The graph dot of the minute just marked: hidden while a card covers one
// of the minute's values.
inline MinuteDot DotFor(const LessonState& state) {
    return AnyCardDown(state.cards, state.minutes) ? MinuteDot::Hidden : MinuteDot::Shown;
}

}  // namespace hirei
