#pragma once

#include <cstdint>

#include "core/port.h"
#include "lesson/lesson.h"

namespace hirei {

inline void LockStepButtons(Port& port) {
    port.SetEnabled(Control::StopButton, false);
    port.SetEnabled(Control::ForwardButton, false);
    port.SetEnabled(Control::BackButton, false);
}

// Counts a run, or a step of one kind, as moving for as long as it lives.
class Moving {
public:
    explicit Moving(std::int16_t& count) : count_(count) { ++count_; }
    ~Moving() { --count_; }
    Moving(const Moving&) = delete;
    Moving& operator=(const Moving&) = delete;

private:
    std::int16_t& count_;
};

// A click on the other step button while a step moves the train would
// start from where that step began; it is ignored instead.
inline bool OtherStepMoving(const LessonState& state, bool forward) {
    return (forward ? state.back_steps_moving : state.forward_steps_moving) > 0;
}
inline std::int16_t& StepsMoving(LessonState& state, bool forward) {
    return forward ? state.forward_steps_moving : state.back_steps_moving;
}

// A step button locks itself while its step moves the train and hands the
// focus to the other one.
inline Control LockOwnStepButton(Port& port, bool forward) {
    const Control own = forward ? Control::ForwardButton : Control::BackButton;
    port.SetEnabled(own, false);
    port.SetFocus(forward ? Control::BackButton : Control::ForwardButton);
    return own;
}

}  // namespace hirei
