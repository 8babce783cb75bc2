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

void WaitMs(Port& port, FrameSchedule& schedule, std::int32_t ms) {
    if (ms <= 0) return;
    // Frames keep the run's own schedule: a frame that begins less than one
    // wait after the last deadline waits until that deadline plus its wait,
    // so the time a frame took or a wake came late is made up by the next
    // waits, never by skipping a frame. After a longer gap (a pause, the
    // first frame) the schedule starts afresh.
    const double start = port.NowMs();
    const double last = schedule.last_deadline_ms;
    const double deadline = start >= last && start - last < ms ? last + ms : start + ms;
    schedule.last_deadline_ms = deadline;
    double now = 0.0;
    // The pump blocks to the deadline itself, so a frame wakes once unless
    // an event comes first; after one, it blocks again. Like a busy wait,
    // every pass reads the clock before it pumps and is judged by that
    // reading, so the last thing a wait does is pump.
    do {
        now = port.NowMs();
        if (now < deadline) {
            port.PumpEventsUntil(deadline);
        } else {
            port.PumpEvents();
        }
    } while (now < deadline);
}

void LatenessLead::Learn(double late_ms) {
    lead_ms_ = std::clamp(lead_ms_ + (late_ms > lead_ms_ ? step_ms_ : -step_ms_), 0.0, longest_ms_);
}

}  // namespace hirei
