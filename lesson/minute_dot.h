#pragma once

#include "lesson/lesson.h"

namespace hirei {

// The graph dot of the minute just marked: hidden while cards cover the
// minute's values.
inline MinuteDot DotFor(const LessonState& state) {
    return MinuteHidden(state.cards, state.minutes) ? MinuteDot::Hidden : MinuteDot::Shown;
}

}  // namespace hirei
