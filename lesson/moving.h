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

// Whether a run or a step moves the train now.
inline bool TrainMoving(const LessonState& state) {
    return state.runs_moving > 0 || state.forward_steps_moving > 0 || state.back_steps_moving > 0;
}

}  // namespace hirei
