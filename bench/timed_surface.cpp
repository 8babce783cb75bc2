/*
 * Passes calls on to an inner surface and finds the frame waits by the drawing that comes before
 * them. Segment counts yellow rays in a row, and the first clock reading after a full beam opens a
 * span in NowMs. Pumps and further readings leave the span open; the next drawing, control or
 * state call closes it through EndWait. TakeWaits returns the spans and starts afresh.
 */
#include "bench/timed_surface.h"

#include <cstdlib>
#include <utility>

namespace hirei::bench {

TimedSurface::TimedSurface(RuntimeSurface& inner, WaitKind kind) : inner_(inner), kind_(kind) {}

void TimedSurface::SetWaitStartHook(std::function<void(std::size_t)> hook) { hook_ = std::move(hook); }

std::vector<WaitSpan> TimedSurface::TakeWaits() {
    EndWait();
    // Rays drawn before this point must not let a later clock reading open a wait.
    yellowRays_ = 0;
    return std::exchange(waits_, {});
}

void TimedSurface::EndWait() const {
    if (waiting_) {
        waits_.back().end_ms = inner_.NowMs();
        waiting_ = false;
    }
}

void TimedSurface::Segment(float x, float y, float dx, float dy, Colour colour) {
    EndWait();
    // A segment in another colour breaks the row, so yellow rays on either side of it never add up
    // to one beam.
    yellowRays_ = colour == Colour::Yellow ? yellowRays_ + 1 : 0;
    inner_.Segment(x, y, dx, dy, colour);
}

void TimedSurface::Print(float x, float y, const std::string& text) {
    EndWait();
    inner_.Print(x, y, text);
}

float TimedSurface::PictureLeft(Picture picture) const {
    EndWait();
    return inner_.PictureLeft(picture);
}

float TimedSurface::PictureTop(Picture picture) const {
    EndWait();
    return inner_.PictureTop(picture);
}

void TimedSurface::SetPictureLeft(Picture picture, float left) {
    EndWait();
    inner_.SetPictureLeft(picture, left);
}

void TimedSurface::SetPictureTop(Picture picture, float top) {
    EndWait();
    inner_.SetPictureTop(picture, top);
}

void TimedSurface::SetEnabled(Control control, bool enabled) {
    EndWait();
    inner_.SetEnabled(control, enabled);
}

void TimedSurface::SetFocus(Control control) {
    EndWait();
    inner_.SetFocus(control);
}

int TimedSurface::CheckValue(Control box) const {
    EndWait();
    return inner_.CheckValue(box);
}

bool TimedSurface::EastSelected() const {
    EndWait();
    return inner_.EastSelected();
}

std::string TimedSurface::ComboText() const {
    EndWait();
    return inner_.ComboText();
}

void TimedSurface::SetText1(const std::string& text) {
    EndWait();
    inner_.SetText1(text);
}

void TimedSurface::SetLabel6(const std::string& text) {
    EndWait();
    inner_.SetLabel6(text);
}

void TimedSurface::SetTitle(const std::string& text) {
    EndWait();
    inner_.SetTitle(text);
}

// Pumps do not call EndWait, since they are what the wait consists of.
void TimedSurface::PumpEvents() { inner_.PumpEvents(); }

void TimedSurface::PumpEventsUntil(double deadline_ms) {
    if (kind_ == WaitKind::Product) {
        inner_.PumpEventsUntil(deadline_ms);
        return;
    }
    // Like any pump, it handles events at least once, even past the deadline.
    do {
        inner_.PumpEvents();
    } while (inner_.NowMs() < deadline_ms);
}

void TimedSurface::EndProgram() {
    // The last span gets its end now, as control does not return from the call below.
    EndWait();
    inner_.EndProgram();
    // The compiler does not carry the promise of no return through a
    // virtual call.
    std::abort();
}

double TimedSurface::NowMs() const {
    // The wait's first clock reading comes after the beam's five rays; the
    // wait's deadline is that reading plus the frame's wait.
    const bool starts = !waiting_ && yellowRays_ >= kRaysPerBeam;
    if (starts) {
        // Cleared before the hook runs, so that a clock reading made by the hook cannot start a
        // wait of its own.
        yellowRays_ = 0;
        if (hook_) {
            // The new span is not in the list yet, so the first wait reports 0.
            hook_(waits_.size());
        }
    }
    // Read after the hook, so the time the hook takes is not part of the wait.
    const double now = inner_.NowMs();
    if (starts) {
        waits_.push_back({now, now});
        waiting_ = true;
    }
    return now;
}

RunState& TimedSurface::State() {
    // Fetching the state ends the wait, but what the caller then does through the reference is not
    // seen here.
    EndWait();
    return inner_.State();
}

}  // namespace hirei::bench
