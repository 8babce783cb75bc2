#include "ui/qt/port/wake_alarm.h"

#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace hirei {
namespace {

// The lead follows the median of how late the rings are, never more than the
// longest stretch worth reading off the clock.
constexpr double kLeadStepMs = 0.002;
constexpr double kLongestLeadMs = 0.5;

double SteadyMs() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

itimerspec At(double ms) {
    const auto ns = static_cast<std::int64_t>(std::max(ms, 0.0) * 1e6);
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
    when.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    // All zeros would clear the alarm; a nanosecond after boot is as past.
    if (ns == 0) when.it_value.tv_nsec = 1;
    return when;
}

}  // namespace

WakeAlarm::WakeAlarm() : lead_(kLeadStepMs, kLongestLeadMs, 0) {
    // The steady clock is CLOCK_MONOTONIC on Linux.
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) {
        throw std::runtime_error(std::string("cannot create the frame timer: ") + std::strerror(errno));
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WakeAlarm::Ring);
}

WakeAlarm::~WakeAlarm() {
    delete notifier_;
    close(fd_);
}

void WakeAlarm::Set(double deadline_ms) {
    ring_at_ms_ = deadline_ms - lead_.ms();
    const itimerspec when = At(ring_at_ms_);
    // Setting the timer also forgets a ring not yet read.
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &when, nullptr);
    deadline_ms_ = deadline_ms;
    rung_ = false;
    learns_ = ring_at_ms_ > SteadyMs();
}

void WakeAlarm::Clear() {
    const itimerspec never{};
    timerfd_settime(fd_, 0, &never, nullptr);
    deadline_ms_.reset();
    rung_ = false;
}

void WakeAlarm::SleepUntilRung() {
    pollfd alarm{fd_, POLLIN, 0};
    while (!rung_ && deadline_ms_) {
        if (poll(&alarm, 1, -1) > 0) Ring();
    }
}

void WakeAlarm::Ring() {
    // Reading the count quiets the descriptor until the next setting; a
    // setting made since the ring has already quieted it.
    std::uint64_t rings = 0;
    if (read(fd_, &rings, sizeof rings) != sizeof rings) return;
    rung_ = true;
    if (!learns_) return;
    lead_.Learn(SteadyMs() - ring_at_ms_);
}

}  // namespace hirei
