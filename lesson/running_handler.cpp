#include "lesson/running_handler.h"

namespace hirei {

RunningHandler::RunningHandler(Lesson& lesson) : lesson_(lesson) {
    LessonState& state = lesson_.state;
    if (++state.handlers_running >= kDeepestNesting && !state.input_held) {
        state.input_held = true;
        lesson_.port.HoldInput(true);
    }
}

// Letting input in only at half the depth lets the held clicks nest a few
// hundred at a time, rather than one for each handler that ends.
RunningHandler::~RunningHandler() {
    LessonState& state = lesson_.state;
    if (--state.handlers_running <= kDeepestNesting / 2 && state.input_held) {
        state.input_held = false;
        lesson_.port.HoldInput(false);
    }
}

}  // namespace hirei
