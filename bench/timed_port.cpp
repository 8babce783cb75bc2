#include "bench/timed_port.h"

#include <cstdlib>
#include <utility>

namespace hirei::bench {

TimedPort::TimedPort(Port& inner, WaitKind kind) : inner_(inner), kind_(kind) {}

void TimedPort::SetWaitStartHook(std::function<void(std::size_t)> hook) { hook_ = std::move(hook); }

std::vector<WaitSpan> TimedPort::TakeWaits() {
    EndWait();
    return std::exchange(waits_, {});
}

void TimedPort::EndWait() const {
    if (waiting_) {
        waits_.back().end_ms = inner_.NowMs();
        waiting_ = false;
    }
}

void TimedPort::Segment(float x, float y, float dx, float dy, Colour colour) {
    EndWait();
    inner_.Segment(x, y, dx, dy, colour);
}

void TimedPort::Print(float x, float y, const std::string& text) {
    EndWait();
    inner_.Print(x, y, text);
}

float TimedPort::PictureLeft(Picture picture) const {
    EndWait();
    return inner_.PictureLeft(picture);
}

float TimedPort::PictureTop(Picture picture) const {
    EndWait();
    return inner_.PictureTop(picture);
}

void TimedPort::SetPictureLeft(Picture picture, float left) {
    EndWait();
    inner_.SetPictureLeft(picture, left);
}

void TimedPort::SetPictureTop(Picture picture, float top) {
    EndWait();
    inner_.SetPictureTop(picture, top);
}

void TimedPort::SetEnabled(Control control, bool enabled) {
    EndWait();
    inner_.SetEnabled(control, enabled);
}

void TimedPort::SetFocus(Control control) {
    EndWait();
    inner_.SetFocus(control);
}

int TimedPort::CheckValue(Control box) const {
    EndWait();
    return inner_.CheckValue(box);
}

bool TimedPort::IsEnabled(Control control) const {
    EndWait();
    return inner_.IsEnabled(control);
}

Direction TimedPort::SelectedDirection() const {
    EndWait();
    return inner_.SelectedDirection();
}

std::string TimedPort::SpeedText() const {
    EndWait();
    return inner_.SpeedText();
}

void TimedPort::SetClockText(const std::string& text) {
    EndWait();
    inner_.SetClockText(text);
}

void TimedPort::SetDirectionLabel(const std::string& text) {
    EndWait();
    inner_.SetDirectionLabel(text);
}

void TimedPort::SetTitle(const std::string& text) {
    EndWait();
    inner_.SetTitle(text);
}

void TimedPort::PumpEvents() { inner_.PumpEvents(); }

void TimedPort::PumpEventsUntil(double deadline_ms) {
    if (kind_ == WaitKind::Product) {
        inner_.PumpEventsUntil(deadline_ms);
        return;
    }
    // Like any pump, it handles events at least once, even past the deadline.
    do {
        inner_.PumpEvents();
    } while (inner_.NowMs() < deadline_ms);
}

void TimedPort::EndProgram() {
    EndWait();
    inner_.EndProgram();
    // The compiler does not carry the promise of no return through a
    // virtual call.
    std::abort();
}

double TimedPort::NowMs() const {
    // Only the frame wait reads the clock: its first reading, which sets
    // the deadline, starts the wait.
    const bool starts = !waiting_;
    if (starts) {
        if (hook_) {
            hook_(waits_.size());
        }
    }
    const double now = inner_.NowMs();
    if (starts) {
        waits_.push_back({now, now});
        waiting_ = true;
    }
    return now;
}

}  // namespace hirei::bench
