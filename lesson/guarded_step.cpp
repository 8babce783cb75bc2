/*
 * Runs a step's train move between locking and unlocking its button, while a count per direction
 * marks it as moving.
 */
#include "lesson/guarded_step.h"

#include "lesson/moving.h"

namespace hirei {

void GuardedStep(Lesson& lesson, bool forward, const std::function<void()>& move) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    // Each direction tests the other's count; its own repeat clicks are held off by the locked
    // button.
    if ((forward ? state.back_steps_moving : state.forward_steps_moving) > 0) return;
    const Moving moving(forward ? state.forward_steps_moving : state.back_steps_moving);
    const Control own = forward ? Control::ForwardButton : Control::BackButton;
    port.SetEnabled(own, false);
    port.SetFocus(forward ? Control::BackButton : Control::ForwardButton);
    move();
    port.SetEnabled(own, true);
}

}  // namespace hirei
