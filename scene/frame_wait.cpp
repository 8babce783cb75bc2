#include "scene/frame_wait.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_text.h"

namespace hirei {

std::int32_t FrameWaitMs(double speed) {
    const double wait = 20.0 / speed;
    if (speed == 0.0 || !std::isfinite(wait)) return kFallbackFrameWaitMs;
    const double rounded = RoundWhole(wait);
    if (rounded > std::numeric_limits<std::int32_t>::max() || rounded < std::numeric_limits<std::int32_t>::min()) {
        return kFallbackFrameWaitMs;
    }
    return std::min(static_cast<std::int32_t>(rounded), kLongestFrameWaitMs);
}

void WaitMs(Port& s, std::int32_t ms) {
    if (ms <= 0) return;
    const double deadline = s.NowMs() + ms;
    double now = 0.0;
    // The pump blocks to the deadline itself, so a frame wakes once unless
    // an event comes first; after one, it blocks again. Like a busy wait,
    // every pass reads the clock before it pumps and is judged by that
    // reading, so the last thing a wait does is pump.
    do {
        now = s.NowMs();
        if (now < deadline) {
            s.PumpEventsUntil(deadline);
        } else {
            s.PumpEvents();
        }
    } while (now < deadline);
}

void LatenessLead::Learn(double late_ms) {
    lead_ms_ = std::clamp(lead_ms_ + (late_ms > lead_ms_ ? step_ms_ : -step_ms_), 0.0, longest_ms_);
}

}  // namespace hirei
