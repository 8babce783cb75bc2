#pragma once

#include "lesson/lesson.h"

namespace hirei {

// How deep handlers nest before the port holds the user's input.
inline constexpr int kDeepestNesting = 500;

// Counts a handler as running for as long as it lives, however it leaves,
// and holds the user's input while the handlers nest too deep
// (lesson/dispatch.h).
class RunningHandler {
public:
    explicit RunningHandler(Lesson& lesson);
    ~RunningHandler();
    RunningHandler(const RunningHandler&) = delete;
    RunningHandler& operator=(const RunningHandler&) = delete;

private:
    Lesson& lesson_;
};

}  // namespace hirei
