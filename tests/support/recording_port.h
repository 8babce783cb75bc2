#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/port.h"
#include "lesson/lesson.h"
#include "support/board_picture.h"

namespace hirei::testing {

// Thrown by the fake's EndProgram, so a test sees the program end unwind
// every handler and nested wait at once.
struct ProgramEnded : std::exception {};

const char* ControlName(Control control);

// A runtime surface that logs every call in order, runs on a scripted clock
// and runs scripted clicks nested inside chosen passes of the event pump.
class RecordingPort : public Port {
public:
    RecordingPort();

    // --- the interface ---
    void Segment(float x, float y, float dx, float dy, Colour colour) override;
    void Print(float x, float y, const std::string& text) override;
    void PrintInColour(float x, float y, const std::string& text, Colour colour) override;
    // A fixed-width face: half an em for ASCII, a whole one for the rest.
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
    void SetFocus(Control control) override;
    int CheckValue(Control box) const override;
    void SetCheckValue(Control box, int value) override;
    bool IsEnabled(Control control) const override { return enabled_.at(control); }
    Direction SelectedDirection() const override { return direction_; }
    std::string SpeedText() const override { return combo_text_; }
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
    bool IsShown(Control control) const override { return Shown(control); }
    void OpenPredictionInput(const StageRect& place, const std::string& text) override;
    void ClosePredictionInput() override;
    void SetPredictionTally(const std::string& tally, const std::string& said) override;
    void ShowShare(const std::string& setup_text) override;
    void PumpEvents() override;
    void PumpEventsUntil(double deadline_ms) override;
    void HoldInput(bool held) override;
    [[noreturn]] void EndProgram() override;
    double NowMs() const override;

    // The lesson running in this fake window; clicks reach it through the
    // lesson's own dispatch.
    Lesson lesson{*this};

    // --- what the user does: each acts only on an enabled control ---
    // A click applies the control's own change (a tick, a selection), then
    // reports it to the dispatch; false when the control is disabled.
    bool Click(Control control);
    // Picks an item of the speed list (any text stands in for an item).
    bool PickSpeed(const std::string& item);
    // A click on the stage's drawing, at stage pixels, taking a card within
    // reach of its middle; none by default, as the cards' own places do.
    bool ClickStage(float x, float y, float reach = 0);
    void TypeSpeed(const std::string& text) { combo_text_ = text; }
    // Picks an item of the distance list.
    bool PickDistance(const std::string& item);
    // Text typed into the open prediction input and Enter pressed, or Esc:
    // false when no input is open.
    bool TypePrediction(const std::string& text);
    bool CancelPrediction();
    // Sets a box without a click, as the start-up layout does.
    void SetCheck(Control box, int value) { checks_[box] = value; }

    // --- scripting ---
    // Runs action nested inside the first pump pass at which condition holds
    // and the lesson takes input.
    void When(std::function<bool()> condition, std::function<void()> action);
    // Runs action nested inside pump pass number n (counted from 1).
    void AtPump(long n, std::function<void()> action);
    // Milliseconds that one plain pump pass takes on the scripted clock.
    double pump_cost_ms = 0.05;

    // --- what happened ---
    // Long randomised runs turn the log off; the counters, the beam record
    // and the board's picture below are kept either way.
    bool keep_log = true;
    std::vector<std::string> log;
    // Calls that reached the surface after the program ended.
    long calls_after_end = 0;
    // Whether the last fan painted at the current anchor of picture's beam
    // was drawn (true) or erased.
    bool BeamLitAt(Picture picture) const;
    // How many anchors on the stage have a lit fan, wherever their trains
    // are now.
    long LitBeams() const { return lit_beams_; }
    // What the class sees of the board now.
    const BoardPicture& Board() const { return board_; }
    long pumps = 0;
    // How many times the graph pane was cleared.
    long graph_clears = 0;
    long max_pump_depth = 0;
    // The deadline each blocking pump was given, in order.
    std::vector<double> block_deadlines;
    bool Enabled(Control control) const { return enabled_.at(control); }
    Control Focus() const { return focus_; }
    const std::string& ClockText() const { return clock_text_; }
    const std::string& DirectionLabel() const { return direction_label_; }
    const std::string& Title() const { return title_; }
    Subject ShownSubject() const { return shown_subject_; }
    const std::vector<std::string>& SpeedList() const { return speed_items_; }
    int PointB() const { return point_b_; }
    bool Shown(Control control) const { return !hidden_.contains(control); }
    // The open prediction input's place, if one is open.
    const std::optional<StageRect>& PredictionInput() const { return prediction_input_; }
    const std::string& Tally() const { return tally_; }
    // Everything said to assistive technology, in order.
    const std::vector<std::string>& Said() const { return said_; }
    // The setup the last 共有 showed, or nothing before one.
    const std::optional<std::string>& Shared() const { return shared_; }
    bool GraphShown() const { return graph_shown_; }
    const std::string& GraphDescription() const { return graph_description_; }
    // The pane's drawing since it was last cleared, one entry a call, as in
    // the log: "graph-line ...", "graph-dot ...", "graph-text ...".
    const std::vector<std::string>& GraphDrawing() const { return graph_drawing_; }
    void ClearLog() { log.clear(); }
    // The log entries that begin with prefix, in order.
    std::vector<std::string> Entries(const std::string& prefix) const;

private:
    void RunDueActions();
    bool Logging() const { return keep_log || ended_; }
    void Record(std::string entry);
    void RecordGraph(std::string entry);

    std::map<Control, bool> enabled_;
    std::map<Control, int> checks_;
    Direction direction_ = Direction::East;
    std::string combo_text_ = " 2";
    std::string distance_text_ = "12";
    std::optional<std::string> shared_;
    Subject shown_subject_ = Subject::Proportion;
    std::vector<std::string> speed_items_{" 1", " 2", " 3", " 4", " 5", "10", "20"};
    int point_b_ = 900;
    std::string clock_text_;
    std::string direction_label_ = "東へ";
    std::string title_;
    Control focus_ = Control::ResetButton;
    float left_[2] = {};
    float top_[2] = {};
    bool ended_ = false;
    bool graph_shown_ = false;
    std::string graph_description_;
    std::set<Control> hidden_;
    std::optional<StageRect> prediction_input_;
    std::string tally_;
    std::vector<std::string> said_;
    std::vector<std::string> graph_drawing_;
    BoardPicture board_;
    // While the lesson holds input, no scripted action runs.
    bool input_held_ = false;
    // The colour of the last ray painted from each anchor, keyed by x * 10000 + y.
    std::map<long, Colour> ray_colour_;
    long lit_beams_ = 0;
    double clock_ms_ = 1000.0;
    long depth_ = 0;
    struct Scripted {
        std::function<bool()> condition;
        std::function<void()> action;
    };
    std::vector<Scripted> scripted_;
};

}  // namespace hirei::testing
