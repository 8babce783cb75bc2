/*
 * Declares the Qt side of the interface that the handlers act through. It keeps no scene or run
 * state of its own: calls go to the form it refers to, and only the timers that wake a blocked
 * wait belong to it.
 */
#pragma once

#include "app/runtime_surface.h"
#include "app/window/wake_timers.h"

namespace hirei {

// Declared rather than included, because form1.h includes this header to hold the surface as a
// member.
class Form1;

// The behaviour's view of Form1 and of the platform, over Qt.
class QtRuntimeSurface : public RuntimeSurface {
public:
    explicit QtRuntimeSurface(Form1& form);

    void Segment(float x, float y, float dx, float dy, Colour colour) override;
    void Print(float x, float y, const std::string& text) override;

    float PictureLeft(Picture picture) const override;
    float PictureTop(Picture picture) const override;
    void SetPictureLeft(Picture picture, float left) override;
    void SetPictureTop(Picture picture, float top) override;

    void SetEnabled(Control control, bool enabled) override;
    void SetFocus(Control control) override;
    int CheckValue(Control box) const override;
    bool EastSelected() const override;
    std::string ComboText() const override;
    void SetText1(const std::string& text) override;
    void SetLabel6(const std::string& text) override;
    void SetTitle(const std::string& text) override;

    void PumpEvents() override;
    void PumpEventsUntil(double deadline_ms) override;
    [[noreturn]] void EndProgram() override;
    double NowMs() const override;

    RunState& State() override;

private:
    // Not owned; the form holds this object as a member and so outlives it.
    Form1& form_;
    WakeTimers wakeTimers_;
};

}  // namespace hirei
