#pragma once

#include <cstdint>
#include <string>

namespace hirei {

// Palette numbers: the only colours the program draws.
enum class Colour : int { Black = 0, Yellow = 14, White = 15 };

// The controls the behaviour reads or changes, by their layout names.
enum class Control : int {
    Command1,
    Command2,
    Command3,
    Command4,
    Command5,
    Command6,
    Option1_0,
    Option1_1,
    Check1_0,
    Check1_1,
    Check2,
    Combo1,
    Text1,
};

// The two train pictures that move.
enum class Picture : int { Image3, Image4 };

// The three integers that carry a run and its steps.
struct RunState {
    std::int16_t TrainX = 0;
    std::int16_t Minutes = 0;
    std::int16_t StopFlag = 0;
    // Steps animating now, by kind: while one kind moves the train, a click
    // on the other step button is ignored.
    std::int16_t ForwardStepsMoving = 0;
    std::int16_t BackStepsMoving = 0;
};

// Everything the behaviour needs of the window and the platform. The Qt
// window implements it; tests implement it with a recording fake.
// Texts are UTF-8.
class RuntimeSurface {
public:
    virtual ~RuntimeSurface() = default;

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
    virtual void SetFocus(Control control) = 0;
    // 0 unticked; any other value counts as ticked.
    virtual int CheckValue(Control box) const = 0;
    virtual bool EastSelected() const = 0;
    virtual std::string ComboText() const = 0;
    virtual void SetText1(const std::string& text) = 0;
    virtual void SetLabel6(const std::string& text) = 0;
    virtual void SetTitle(const std::string& text) = 0;

    // Handles every pending event, running handlers nested inside the caller.
    virtual void PumpEvents() = 0;
    // Like PumpEvents, but first blocks until an event arrives or the clock
    // reaches deadline_ms.
    virtual void PumpEventsUntil(double deadline_ms) = 0;
    // Ends the program at once; no handler runs after it.
    [[noreturn]] virtual void EndProgram() = 0;
    // A monotonic clock in milliseconds, finer than a millisecond; never wraps.
    virtual double NowMs() const = 0;

    virtual RunState& State() = 0;

    bool Ticked(Control box) const { return CheckValue(box) != 0; }
};

}  // namespace hirei
