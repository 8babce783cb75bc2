#include "scene/frame_wait.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_text.h"

namespace hirei {
namespace {

// Blocking in the event dispatcher wakes a little late; the last stretch
// before the deadline is covered by short sleeps and then a spin.
constexpr double kBlockUntilBeforeMs = 2.0;
constexpr double kSpinLastMs = 0.05;
constexpr double kShortSleepMs = 0.2;

}  // namespace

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
    // Like a busy wait, every pass reads the clock before it pumps and is
    // judged by that reading, so the last thing a wait does is pump.
    do {
        now = s.NowMs();
        const double left = deadline - now;
        if (left > kBlockUntilBeforeMs) {
            s.PumpEventsUntil(deadline - kBlockUntilBeforeMs);
        } else if (left > kSpinLastMs) {
            s.PumpEventsUntil(std::min(now + kShortSleepMs, deadline - kSpinLastMs));
        } else {
            s.PumpEvents();
        }
    } while (now < deadline);
}

}  // namespace hirei
