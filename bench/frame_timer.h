#pragma once

#include <cstdint>

namespace hirei::bench {

// The timer the program's frame wait sleeps on: a timerfd on the monotonic
// clock, set to an absolute deadline and polled until it rings.
class FrameTimer {
public:
    // Throws if the system gives no timer.
    FrameTimer();
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // Blocks until the monotonic clock (WallNs) reaches deadline_ns; a
    // deadline already past returns at once.
    void SleepUntil(std::int64_t deadline_ns);

private:
    int fd_;
};

}  // namespace hirei::bench
