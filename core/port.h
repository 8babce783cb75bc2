#pragma once

#include <limits>
#include <string>

namespace hirei {

// Palette numbers: the only colours the program draws.
enum class Colour : int { Black = 0, Yellow = 14, White = 15 };

enum class Direction { East, West };

// The controls the lesson reads or changes.
enum class Control : int {
    ResetButton,
    StartButton,
    StopButton,
    ForwardButton,
    BackButton,
    ExitButton,
    EastOption,
    WestOption,
    NumberLineBox,
    TableBox,
    ValuesBox,
    SpeedBox,
    ClockBox,
};
inline constexpr int kControlCount = static_cast<int>(Control::ClockBox) + 1;

// The two train pictures that move.
enum class Picture : int { EastTrain, WestTrain };

// Everything the lesson needs of its window and the platform. Each
// front-end implements it: the Qt window, the web page and the tests'
// recording fake. Texts are UTF-8.
class Port {
public:
    virtual ~Port() = default;

    // A segment from (x, y) to (x + dx, y + dy) with the 3-pixel pen, both
    // end points included.
    virtual void Segment(float x, float y, float dx, float dy, Colour colour) = 0;
    // Prints text with its top-left corner at (x, y), glyphs only.
    virtual void Print(float x, float y, const std::string& text) = 0;

    virtual float PictureLeft(Picture picture) const = 0;
    virtual float PictureTop(Picture picture) const = 0;
    virtual void SetPictureLeft(Picture picture, float left) = 0;
    virtual void SetPictureTop(Picture picture, float top) = 0;

    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual bool IsEnabled(Control control) const = 0;
    virtual void SetFocus(Control control) = 0;
    // 0 unticked; any other value counts as ticked.
    virtual int CheckValue(Control box) const = 0;
    virtual Direction SelectedDirection() const = 0;
    virtual std::string SpeedText() const = 0;
    virtual void SetClockText(const std::string& text) = 0;
    virtual void SetDirectionLabel(const std::string& text) = 0;
    virtual void SetTitle(const std::string& text) = 0;

    // Handles every pending event, running handlers nested inside the caller.
    virtual void PumpEvents() = 0;
    // Like PumpEvents, but first blocks until an event arrives or the clock
    // reaches deadline_ms. Woken by the clock, it returns at the deadline or
    // as soon after it as the front-end's timers allow (the window to a
    // small part of a millisecond, a browser within about a millisecond),
    // never before it.
    virtual void PumpEventsUntil(double deadline_ms) = 0;
    // While held, the pumps handle no click, key or typing: the user's input
    // stays queued, in order, and is handled once it is let in again.
    virtual void HoldInput(bool held) = 0;
    // Ends the program at once; no handler runs after it.
    [[noreturn]] virtual void EndProgram() = 0;
    // A monotonic clock in milliseconds, finer than a millisecond; never wraps.
    virtual double NowMs() const = 0;

    bool Ticked(Control box) const { return CheckValue(box) != 0; }

    // The deadline of the last frame wait: the next frame keeps to the
    // schedule it set (kept here, by the frame wait alone, one per window).
    double last_frame_deadline_ms = -std::numeric_limits<double>::infinity();
};

}  // namespace hirei
