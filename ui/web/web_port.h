#pragma once

#include <emscripten/val.h>

#include <array>
#include <functional>
#include <string>

#include "core/port.h"
#include "layout/layout.h"
#include "ui/web/graph_canvas.h"
#include "ui/web/page_layout.h"
#include "ui/web/prediction_elements.h"
#include "ui/web/stage_canvas.h"

namespace hirei::web {

// The lesson's view of the page and of the browser. The pump hands each
// queued input event to handle_event, nested inside whatever wait is
// pumping, as the desktop's event loop does.
class WebPort : public Port {
public:
    // refit fits the page to the viewport again, as the graph pane comes or
    // goes; show_share shows the page's 共有 view of a setup.
    WebPort(PageElements& page, StageCanvas& canvas, GraphCanvas& graph,
            std::function<void(const emscripten::val&)> handle_event, std::function<void()> refit,
            std::function<void(const std::string&)> show_share);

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
    std::string DistanceText() const override { return distance_text_; }
    void SetDistanceItem(int item) override;
    void SetPointB(int x) override;
    void SetShown(Control control, bool shown) override;
    bool IsShown(Control control) const override;
    void OpenPredictionInput(const StageRect& place, const std::string& text) override;
    void ClosePredictionInput() override;
    void SetPredictionTally(const std::string& tally, const std::string& said) override;
    void ShowShare(const std::string& setup_text) override { show_share_(setup_text); }

    void PumpEvents() override;
    void PumpEventsUntil(double deadline_ms) override;
    void HoldInput(bool held) override;
    [[noreturn]] void EndProgram() override;
    double NowMs() const override;

    // The speed box's text is read every frame; the page reports each change
    // (typing, a pick), which can only happen while the program waits.
    void SpeedTextChanged();
    // The distance box's pick, read when the page reports it.
    void DistanceChanged();
    // The speed list shown now, and its item last picked or shown by the
    // lesson; the arrow keys step from it, as the desktop's combo box does,
    // whatever has been typed since.
    std::span<const char* const> SpeedItemsShown() const { return speed_items_; }
    int speed_item = kInitialSpeedItem;

    PredictionElements& predictions() { return predictions_; }

    // After the end of the program only the page's fit to the window goes on.
    bool HasEnded() const { return ended_; }

private:
    struct Place {
        int left;
        int top;
    };
    void HandleQueuedEvents();
    void ShowPlace(Picture picture);
    Place& PlaceOf(Picture picture) { return places_[static_cast<std::size_t>(picture)]; }
    const Place& PlaceOf(Picture picture) const { return places_[static_cast<std::size_t>(picture)]; }

    PageElements& page_;
    StageCanvas& canvas_;
    GraphCanvas& graph_;
    PredictionElements predictions_;
    std::function<void(const emscripten::val&)> handle_event_;
    std::function<void()> refit_;
    std::function<void(const std::string&)> show_share_;
    // The pictures' places and the controls' enabled states as last set;
    // nothing else changes them, so they are not read back from the page.
    std::array<Place, 2> places_{};
    std::array<bool, kControlCount> enabled_{};
    std::string clock_text_;
    std::string speed_text_;
    std::string distance_text_;
    std::span<const char* const> speed_items_ = SpeedItems();
    // When the program last resumed from a suspension.
    double resumed_ms_ = 0;
    bool ended_ = false;
};

}  // namespace hirei::web
