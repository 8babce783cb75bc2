#include "bench/frame_timer.h"

#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace hirei::bench {

FrameTimer::FrameTimer() : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ < 0) throw std::runtime_error(std::string("cannot create a timer: ") + std::strerror(errno));
}

FrameTimer::~FrameTimer() { close(fd_); }

void FrameTimer::SleepUntil(std::int64_t deadline_ns) {
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(deadline_ns / 1'000'000'000);
    when.it_value.tv_nsec = static_cast<long>(deadline_ns % 1'000'000'000);
    // All zeros would disarm the timer instead of ringing at once.
    if (deadline_ns <= 0) when.it_value.tv_nsec = 1;
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr);
    pollfd alarm{fd_, POLLIN, 0};
    std::uint64_t rings = 0;
    // A signal can end the poll early; only a ring ends the sleep.
    do {
        poll(&alarm, 1, -1);
    } while (read(fd_, &rings, sizeof rings) != sizeof rings);
}

}  // namespace hirei::bench
