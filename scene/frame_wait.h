#pragma once

#include <cstdint>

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

// Waits until ms milliseconds have passed, handling events meanwhile: it
// blocks in the port's pump until the deadline or an event, whichever
// comes first. A wait of 0 or less returns at once and handles nothing;
// any other wait handles events at least once and always ends with a pass
// of the pump that starts at or after its deadline.
void WaitMs(Port& s, std::int32_t ms);

}  // namespace hirei
