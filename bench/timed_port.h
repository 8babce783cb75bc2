#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "core/port.h"

namespace hirei::bench {

// Which wait paces the frames: the program's own, or the literal busy wait
// that reads the clock and pumps until the deadline.
enum class WaitKind { Product, Reference };

// One frame wait on the window's clock, in milliseconds.
struct WaitSpan {
    double start_ms;
    double end_ms;
};

// Forwards every call to the window's port and times the frame waits. A
// frame wait is what the lesson's wait does through the port: clock
// readings and pumps with no other call between them. It starts at the
// first of those clock readings, the one that sets its deadline, and ends
// at the first call that is neither the clock nor a pump; clock readings
// with no pump after them are no wait. Calls made by handlers nested
// inside a pump belong to its wait.
// In the reference kind, the blocking pump becomes a spin on the plain pump
// (pump, read the clock, repeat), so the program's wait on top of it
// busy-waits to the same deadlines.
class TimedPort : public Port {
public:
    TimedPort(Port& inner, WaitKind kind);

    // Runs inside the first pump of every frame wait, given the number of
    // waits before it; it stands for a click handled inside the pump.
    void SetWaitStartHook(std::function<void(std::size_t)> hook);
    // The waits since the last call; one still open ends now.
    std::vector<WaitSpan> TakeWaits();

    void Segment(float x, float y, float dx, float dy, Colour colour) override;
    void Print(float x, float y, const std::string& text) override;
    void PrintInColour(float x, float y, const std::string& text, Colour colour) override;
    float PrintWidth(const std::string& text) const override { return inner_.PrintWidth(text); }
    void FillRect(int left, int top, int width, int height, Colour colour) override;
    void ShowGraph(bool shown) override;
    void ClearGraph() override;
    void GraphDraw(const GraphShape& shape) override;
    void SetGraphDescription(const std::string& text) override;

    float PictureLeft(Picture picture) const override;
    float PictureTop(Picture picture) const override;
    void SetPictureLeft(Picture picture, float left) override;
    void SetPictureTop(Picture picture, float top) override;

    void SetEnabled(Control control, bool enabled) override;
    void SetFocus(Control control) override;
    int CheckValue(Control box) const override;
    void SetCheckValue(Control box, int value) override;
    bool IsEnabled(Control control) const override;
    Direction SelectedDirection() const override;
    std::string SpeedText() const override;
    void SetSpeedText(const std::string& text) override;
    void SetClockText(const std::string& text) override;
    void SetDirectionLabel(const std::string& text) override;
    void SetTitle(const std::string& text) override;
    void ShowSubject(Subject subject) override;
    void SetSpeedItems(std::span<const char* const> items, int shown) override;
    std::string DistanceText() const override;
    void SetDistanceItem(int item) override;
    void SetPointB(int x) override;
    void SetShown(Control control, bool shown) override;
    bool IsShown(Control control) const override;
    void OpenPredictionInput(const StageRect& place, const std::string& text) override;
    void ClosePredictionInput() override;
    void SetPredictionTally(const std::string& tally, const std::string& said) override;
    void ShowShare(const std::string& setup_text) override;

    void PumpEvents() override;
    void PumpEventsUntil(double deadline_ms) override;
    void HoldInput(bool held) override;
    [[noreturn]] void EndProgram() override;
    double NowMs() const override;

private:
    // A pump that no other call separates from the clock readings before
    // it: the frame wait started at the first of them.
    void EnterPump();
    // Any call but the clock and the pumps: the frame's drawing goes on.
    void EndWait() const;

    Port& inner_;
    const WaitKind kind_;
    std::function<void(std::size_t)> hook_;
    // The clock and the control reads are const calls, yet they mark where
    // a wait starts and ends.
    mutable std::optional<double> first_clock_reading_;
    mutable bool waiting_ = false;
    // Calls made by handlers nested inside a pump belong to its wait.
    int pump_depth_ = 0;
    mutable std::vector<WaitSpan> waits_;
};

}  // namespace hirei::bench
