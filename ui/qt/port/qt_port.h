#pragma once

#include "core/port.h"
#include "ui/qt/port/wake_alarm.h"
#include "ui/qt/stage/stage_controls.h"

namespace hirei {

class FramePaint;
class Stage;

// The lesson's view of its window and of the platform, over Qt: it draws on
// the stage, moves its pictures and sets the controls of the map.
class QtPort : public Port {
public:
    // Each frame wait paints the frame's changes with frame_paint first.
    QtPort(Stage& stage, const StageControls& controls, FramePaint& frame_paint);

    void Segment(float x, float y, float dx, float dy, Colour colour) override;
    void Print(float x, float y, const std::string& text) override;

    float PictureLeft(Picture picture) const override;
    float PictureTop(Picture picture) const override;
    void SetPictureLeft(Picture picture, float left) override;
    void SetPictureTop(Picture picture, float top) override;

    void SetEnabled(Control control, bool enabled) override;
    bool IsEnabled(Control control) const override;
    void SetFocus(Control control) override;
    int CheckValue(Control box) const override;
    Direction SelectedDirection() const override;
    std::string SpeedText() const override;
    void SetClockText(const std::string& text) override;
    void SetDirectionLabel(const std::string& text) override;
    void SetTitle(const std::string& text) override;

    void PumpEvents() override;
    void PumpEventsUntil(double deadline_ms) override;
    [[noreturn]] void EndProgram() override;
    double NowMs() const override;

private:
    Stage& stage_;
    const StageControls& controls_;
    FramePaint& frame_paint_;
    WakeAlarm alarm_;
};

}  // namespace hirei
