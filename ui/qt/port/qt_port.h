#pragma once

#include <functional>
#include <string>

#include "core/port.h"
#include "ui/qt/port/input_hold.h"
#include "ui/qt/port/wake_alarm.h"
#include "ui/qt/stage/stage_controls.h"

namespace hirei {

class FramePaint;
class GraphPane;
class Stage;

// The lesson's view of its window and of the platform, over Qt: it draws on
// the stage, moves its pictures and sets the controls of the map.
class QtPort : public Port {
public:
    // Each frame wait paints the frame's changes with frame_paint first.
    // While the lesson holds input, what lets_through names still passes.
    // show_share shows the window's 共有 view of a setup.
    QtPort(Stage& stage, const StageControls& controls, GraphPane& graph, FramePaint& frame_paint,
           InputHold::Filter lets_through, std::function<void(const std::string&)> show_share);

    void Segment(float x, float y, float dx, float dy, Colour colour) override;
    void Print(float x, float y, const std::string& text) override;
    void PrintInColour(float x, float y, const std::string& text, Colour colour) override;
    float PrintWidth(const std::string& text) const override;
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
    bool IsEnabled(Control control) const override;
    void SetFocus(Control control) override;
    int CheckValue(Control box) const override;
    void SetCheckValue(Control box, int value) override;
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

    const InputHold& hold() const { return hold_; }

private:
    Stage& stage_;
    const StageControls& controls_;
    GraphPane& graph_;
    FramePaint& frame_paint_;
    WakeAlarm alarm_;
    InputHold hold_;
    std::function<void(const std::string&)> show_share_;
};

}  // namespace hirei
