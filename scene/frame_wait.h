#pragma once

#include <cstdint>
#include <limits>

#include "core/port.h"

namespace hirei {

// The pace of a frame when the speed gives no usable wait: that of the
// initial speed " 2".
inline constexpr std::int32_t kFallbackFrameWaitMs = 10;
// No frame waits longer than this, so that a tiny typed speed never keeps a
// reset or a click waiting for minutes.
inline constexpr std::int32_t kLongestFrameWaitMs = 1000;

// The wait of one frame at speed a: 20 / a milliseconds, rounded half to
// even. A speed of 0, or one whose 20 / a is not a finite 32-bit count,
// paces like the initial speed.
std::int32_t FrameWaitMs(double speed);

// The frames' schedule: the deadline of the last frame wait, which the next
// frame keeps to. One per lesson, shared by the waits nested in each other.
struct FrameSchedule {
    double last_deadline_ms = -std::numeric_limits<double>::infinity();
};

// Waits until ms milliseconds have passed, handling events meanwhile: it
// blocks in the port's pump until the deadline or an event, whichever
// comes first. Frames that follow each other keep one schedule: a wait that
// begins less than ms after the last wait's deadline ends ms after that
// deadline. A wait of 0 or less returns at once and handles nothing;
// any other wait handles events at least once and always ends with a pass
// of the pump that starts at or after its deadline.
void WaitMs(Port& port, FrameSchedule& schedule, std::int32_t ms);

// How early a front-end sets its timer before a frame's deadline, because
// its timers wake late. Each wake moves the lead one step towards how late
// that wake was, so the lead settles on the median lateness and a rare
// stall moves it one step only; it stays from 0 to the longest lead.
class LatenessLead {
public:
    LatenessLead(double step_ms, double longest_ms, double start_ms)
        : step_ms_(step_ms), longest_ms_(longest_ms), lead_ms_(start_ms) {}

    double ms() const { return lead_ms_; }
    void Learn(double late_ms);

private:
    double step_ms_;
    double longest_ms_;
    double lead_ms_;
};

}  // namespace hirei
