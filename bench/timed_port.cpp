/*
 * Finds where the frame waits start and end by watching the order of calls on the port. NowMs
 * keeps the first clock reading, a pump turns it into an open wait through EnterPump, and the next
 * drawing or control call closes the wait through EndWait before it is passed on. While
 * pump_depth_ is above zero, calls come from inside a pump and change none of this. Times come
 * from the inner port's clock, the one the reference spin also checks its deadline against.
 */
#include "bench/timed_port.h"

#include <cstdlib>
#include <utility>

namespace hirei::bench {
namespace {

// Counts a pump as entered until it returns or unwinds.
struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    // Runs on an exception too; a depth left above zero would stop later waits from being opened
    // or closed.
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
};

}  // namespace

// inner is kept by reference and must outlive this port.
TimedPort::TimedPort(Port& inner, WaitKind kind) : inner_(inner), kind_(kind) {}

void TimedPort::SetWaitStartHook(std::function<void(std::size_t)> hook) { hook_ = std::move(hook); }

// Call this outside a pump: EndWait does nothing inside one, and an open wait still needs its
// entry in waits_.
std::vector<WaitSpan> TimedPort::TakeWaits() {
    EndWait();
    return std::exchange(waits_, {});
}

void TimedPort::EnterPump() {
    // A wait may take many pumps; the first one opens it, and a pump run by a handler opens none.
    if (waiting_ || pump_depth_ > 0) return;
    // A pump with no clock reading before it starts its wait now.
    const double start = first_clock_reading_ ? *first_clock_reading_ : inner_.NowMs();
    first_clock_reading_.reset();
    const std::size_t before = waits_.size();
    // The end equals the start until EndWait fills it in.
    waits_.push_back({start, start});
    waiting_ = true;
    if (hook_) {
        // The hook's calls, like a handler's, are part of the wait.
        const DepthGuard inside(pump_depth_);
        hook_(before);
    }
}

void TimedPort::EndWait() const {
    // A handler that draws in the middle of a pump must not cut the wait short.
    if (pump_depth_ > 0) return;
    if (waiting_) {
        waits_.back().end_ms = inner_.NowMs();
        waiting_ = false;
    }
    // Dropped even when no wait was open: after a reading at 5, a draw, a reading at 8 and a pump,
    // the wait starts at 8, not 5.
    first_clock_reading_.reset();
}

// As in the drawing and control calls below, the wait is closed first, so the time spent in the
// call is not counted in it.
void TimedPort::Segment(float x, float y, float dx, float dy, Colour colour) {
    EndWait();
    inner_.Segment(x, y, dx, dy, colour);
}

void TimedPort::Print(float x, float y, const std::string& text) {
    EndWait();
    inner_.Print(x, y, text);
}

void TimedPort::PrintInColour(float x, float y, const std::string& text, Colour colour) {
    EndWait();
    inner_.PrintInColour(x, y, text, colour);
}

void TimedPort::FillRect(int left, int top, int width, int height, Colour colour) {
    EndWait();
    inner_.FillRect(left, top, width, height, colour);
}

void TimedPort::ShowGraph(bool shown) {
    EndWait();
    inner_.ShowGraph(shown);
}

void TimedPort::ClearGraph() {
    EndWait();
    inner_.ClearGraph();
}

void TimedPort::GraphDraw(const GraphShape& shape) {
    EndWait();
    inner_.GraphDraw(shape);
}

void TimedPort::SetGraphDescription(const std::string& text) {
    EndWait();
    inner_.SetGraphDescription(text);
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

void TimedPort::SetCheckValue(Control box, int value) {
    EndWait();
    inner_.SetCheckValue(box, value);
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

void TimedPort::SetSpeedText(const std::string& text) {
    EndWait();
    inner_.SetSpeedText(text);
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

void TimedPort::ShowSubject(Subject subject) {
    EndWait();
    inner_.ShowSubject(subject);
}

void TimedPort::SetSpeedItems(std::span<const char* const> items, int shown) {
    EndWait();
    inner_.SetSpeedItems(items, shown);
}

std::string TimedPort::DistanceText() const {
    EndWait();
    return inner_.DistanceText();
}

void TimedPort::SetDistanceItem(int item) {
    EndWait();
    inner_.SetDistanceItem(item);
}

void TimedPort::SetPointB(int x) {
    EndWait();
    inner_.SetPointB(x);
}

void TimedPort::SetShown(Control control, bool shown) {
    EndWait();
    inner_.SetShown(control, shown);
}

bool TimedPort::IsShown(Control control) const {
    EndWait();
    return inner_.IsShown(control);
}

void TimedPort::OpenPredictionInput(const StageRect& place, const std::string& text) {
    EndWait();
    inner_.OpenPredictionInput(place, text);
}

void TimedPort::ClosePredictionInput() {
    EndWait();
    inner_.ClosePredictionInput();
}

void TimedPort::SetPredictionTally(const std::string& tally, const std::string& said) {
    EndWait();
    inner_.SetPredictionTally(tally, said);
}

void TimedPort::ShowShare(const std::string& setup_text) {
    EndWait();
    inner_.ShowShare(setup_text);
}

void TimedPort::PumpEvents() {
    // EnterPump must come before the guard: with the depth already raised it would take this pump
    // for a nested one and open no wait.
    EnterPump();
    const DepthGuard nested(pump_depth_);
    inner_.PumpEvents();
}

void TimedPort::PumpEventsUntil(double deadline_ms) {
    EnterPump();
    const DepthGuard nested(pump_depth_);
    if (kind_ == WaitKind::Product) {
        inner_.PumpEventsUntil(deadline_ms);
        return;
    }
    // Like any pump, it handles events at least once, even past the deadline.
    do {
        // Goes straight to inner_, so all passes of the spin count as one pump here. With a
        // deadline already past, it pumps once and returns.
        inner_.PumpEvents();
    } while (inner_.NowMs() < deadline_ms);
}

// Passed on without EndWait, so holding or releasing input leaves an open wait and a kept reading
// as they are.
void TimedPort::HoldInput(bool held) { inner_.HoldInput(held); }

void TimedPort::EndProgram() {
    EndWait();
    inner_.EndProgram();
    // The compiler does not carry the promise of no return through a
    // virtual call.
    std::abort();
}

double TimedPort::NowMs() const {
    const double now = inner_.NowMs();
    // The wait's deadline is its first reading plus the frame's wait.
    if (!waiting_ && pump_depth_ == 0 && !first_clock_reading_) {
        // Later readings do not replace it: with 100.0, then 100.2, then a pump, the wait starts
        // at 100.0.
        first_clock_reading_ = now;
    }
    return now;
}

}  // namespace hirei::bench
