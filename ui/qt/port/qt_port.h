#pragma once

#include <QEventLoop>
#include <QMetaObject>
#include <QPoint>

#include <array>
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
    ~QtPort() override;
    QtPort(const QtPort&) = delete;
    QtPort& operator=(const QtPort&) = delete;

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
    // The position goes through WholePixel, so PictureLeft may read back another value than was
    // set.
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
    // With more than 10 ms left, another event can end the wait before the deadline, so a caller
    // that needs the full time must compare NowMs() and call again.
    void PumpEventsUntil(double deadline_ms) override;
    void HoldInput(bool held) override;
    [[noreturn]] void EndProgram() override;
    // Reads the steady clock the alarm runs on; deadlines for PumpEventsUntil must be reckoned
    // from it.
    double NowMs() const override;

    const InputHold& hold() const { return hold_; }

private:
    // One pass of the event loop.
    void Pass(QEventLoop::ProcessEventsFlags flags);
    QPoint& PlaceOf(Picture picture) { return places_[static_cast<std::size_t>(picture)]; }
    const QPoint& PlaceOf(Picture picture) const { return places_[static_cast<std::size_t>(picture)]; }

    Stage& stage_;
    const StageControls& controls_;
    GraphPane& graph_;
    FramePaint& frame_paint_;
    WakeAlarm alarm_;
    InputHold hold_;
    // The texts of the speed box and the clock box, kept as their lines
    // report each change: the lesson reads the one and writes the other
    // every frame.
    std::string speed_text_;
    std::string clock_text_;
    QMetaObject::Connection speed_changes_;
    QMetaObject::Connection clock_changes_;
    // When the last pass of the event loop ended, and whether input was
    // posted since the last pass began.
    double passed_ms_ = -1e300;
    bool pass_owed_ = false;
    // The pictures' places in stage pixels as last set: only the port moves
    // them, and a beam reads them ray by ray every frame.
    std::array<QPoint, 2> places_;
    std::function<void(const std::string&)> show_share_;
};

}  // namespace hirei
