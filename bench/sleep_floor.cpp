#include "bench/sleep_floor.h"

#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace hirei::bench {
namespace {

std::int64_t SteadyNs() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
}

// Closes the timer however the loop ends.
struct TimerFd {
    TimerFd() : fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
        if (fd < 0) throw std::runtime_error(std::string("cannot create a timer: ") + std::strerror(errno));
    }
    ~TimerFd() { close(fd); }
    TimerFd(const TimerFd&) = delete;
    TimerFd& operator=(const TimerFd&) = delete;
    int fd;
};

}  // namespace

FloorFigures MeasureSleepFloor(double period_ms, std::size_t frames, const CpuClock& cpu_ms) {
    if (!(period_ms > 0)) throw std::invalid_argument("the floor's period must be above 0 ms");
    const TimerFd timer;
    const auto period_ns = static_cast<std::int64_t>(period_ms * 1e6);
    FloorFigures f;
    f.period_ms = period_ms;
    f.frames = frames;
    const std::int64_t start_ns = SteadyNs();
    const double cpu0 = cpu_ms();
    std::int64_t deadline_ns = start_ns;
    for (std::size_t i = 0; i < frames; ++i) {
        deadline_ns += period_ns;
        itimerspec when{};
        when.it_value.tv_sec = static_cast<time_t>(deadline_ns / 1'000'000'000);
        when.it_value.tv_nsec = static_cast<long>(deadline_ns % 1'000'000'000);
        timerfd_settime(timer.fd, TFD_TIMER_ABSTIME, &when, nullptr);
        pollfd alarm{timer.fd, POLLIN, 0};
        std::uint64_t rings = 0;
        // A signal can end the poll early; only a ring ends the sleep.
        do {
            poll(&alarm, 1, -1);
        } while (read(timer.fd, &rings, sizeof rings) != sizeof rings);
    }
    f.cpu_ms = cpu_ms() - cpu0;
    f.wall_ms = static_cast<double>(SteadyNs() - start_ns) / 1e6;
    return f;
}

double WaitCpuMs(const std::vector<WaitSpan>& waits) {
    double sum = 0;
    for (const WaitSpan& w : waits) sum += w.end_cpu_ms - w.start_cpu_ms;
    return sum;
}

double WaitOverFloor(double wait_cpu_ms, std::size_t waits, const FloorFigures& floor) {
    if (waits == 0) throw std::invalid_argument("no frame waits to set against the floor");
    if (floor.frames == 0 || !(floor.cpu_ms > 0)) throw std::invalid_argument("the floor cost no CPU");
    const double per_wait = wait_cpu_ms / static_cast<double>(waits);
    return per_wait / (floor.cpu_ms / static_cast<double>(floor.frames));
}

}  // namespace hirei::bench
