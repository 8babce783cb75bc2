#pragma once

#include <QObject>

#include <optional>

#include "scene/frame_wait.h"

class QSocketNotifier;

namespace hirei {

// An alarm on the monotonic clock that the event dispatcher watches like
// any other source: when it rings, the blocked pump wakes, so one wake-up
// both ends a wait and lets the events that came meanwhile in. It is set to
// the nanosecond, not to a whole millisecond, and rings a little early: by
// how late its past rings reached the program, so the caller can read the
// last microseconds off the clock instead of being late by them.
class WakeAlarm : public QObject {
public:
    // Throws if the system gives no timer.
    WakeAlarm();
    ~WakeAlarm() override;
    WakeAlarm(const WakeAlarm&) = delete;
    WakeAlarm& operator=(const WakeAlarm&) = delete;

    // Rings once just before deadline_ms on the steady clock; a deadline
    // already past rings at once. It replaces any earlier setting.
    void Set(double deadline_ms);
    void Clear();
    // Blocks the thread until the alarm rings, handling no events.
    void SleepUntilRung();
    // The deadline it is set to, if any.
    std::optional<double> Deadline() const { return deadline_ms_; }
    // Whether it has rung since it was last set.
    bool HasRung() const { return rung_; }

private:
    void Ring();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::optional<double> deadline_ms_;
    double ring_at_ms_ = 0;
    LatenessLead lead_;
    bool rung_ = false;
    // Only a ring set for a time still ahead tells how late rings are.
    bool learns_ = false;
};

}  // namespace hirei
