#pragma once

#include <span>
#include <string>

#include "core/colour.h"
#include "core/graph_shape.h"
#include "core/stage_scale.h"

namespace hirei {

enum class Direction { East, West };

// The two lessons of the unit: 比例 (distance against time at a speed) and
// 反比例 (time from Ａ to Ｂ against the speed).
enum class Subject { Proportion, Inverse };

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
    GraphBox,
    ProportionOption,
    InverseOption,
    DistanceBox,
    CurveBox,
    HideBox,
    // 予想: pupils write their predictions on the cards.
    PredictBox,
    // 確かめる: lifts every card that holds a prediction.
    CheckButton,
    ShareButton,
    // くらべる: the 比例 graph keeps the earlier runs to compare.
    CompareBox,
};
inline constexpr int kControlCount = static_cast<int>(Control::CompareBox) + 1;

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
    // The same in a colour of the palette instead of black.
    virtual void PrintInColour(float x, float y, const std::string& text, Colour colour) = 0;
    // How far a print of text reaches right of its x, in stage pixels: the
    // print face is the front-end's, and proportional.
    virtual float PrintWidth(const std::string& text) const = 0;
    // Fills width x height whole stage pixels from (left, top), opaque.
    virtual void FillRect(int left, int top, int width, int height, Colour colour) = 0;

    // The graph pane: a second drawing surface of kGraphWidth x kStageHeight
    // pixels beside the stage, in its own pixels. The lesson draws on it only
    // while it is shown and draws it whole each time it is shown, so a
    // front-end need not keep its drawing while it is hidden.
    virtual void ShowGraph(bool shown) = 0;
    // Paints the whole pane white.
    virtual void ClearGraph() = 0;
    // Paints one shape on the pane, above what is there.
    virtual void GraphDraw(const GraphShape& shape) = 0;
    // What the pane says to assistive technology beside its name: the
    // formula, or nothing.
    virtual void SetGraphDescription(const std::string& text) = 0;

    virtual float PictureLeft(Picture picture) const = 0;
    virtual float PictureTop(Picture picture) const = 0;
    virtual void SetPictureLeft(Picture picture, float left) = 0;
    virtual void SetPictureTop(Picture picture, float top) = 0;

    virtual void SetEnabled(Control control, bool enabled) = 0;
    virtual bool IsEnabled(Control control) const = 0;
    virtual void SetFocus(Control control) = 0;
    // 0 unticked; any other value counts as ticked.
    virtual int CheckValue(Control box) const = 0;
    // Ticks (1) or unticks (0) a box as a click on it would, reporting
    // nothing: a key that acts as a click on a box ticks it through this.
    virtual void SetCheckValue(Control box, int value) = 0;
    virtual Direction SelectedDirection() const = 0;
    virtual std::string SpeedText() const = 0;
    // Writes the speed box's text, reporting nothing.
    virtual void SetSpeedText(const std::string& text) = 0;
    virtual void SetClockText(const std::string& text) = 0;
    virtual void SetDirectionLabel(const std::string& text) = 0;
    virtual void SetTitle(const std::string& text) = 0;

    // Shows the elements of the layout that belong to one lesson and hides
    // those of the other; elements of both stay as they are.
    virtual void ShowSubject(Subject subject) = 0;
    // Replaces the speed box's list and shows item number shown of it.
    virtual void SetSpeedItems(std::span<const char* const> items, int shown) = 0;
    // The item shown in the distance box.
    virtual std::string DistanceText() const = 0;
    // Shows item number item of the distance list, reporting nothing.
    virtual void SetDistanceItem(int item) = 0;
    // Shows or hides a control; a hidden one takes no input.
    virtual void SetShown(Control control, bool shown) = 0;
    // Whether a control shows, as SetShown and ShowSubject last left it.
    virtual bool IsShown(Control control) const = 0;

    // A pupil's prediction: a one-line input over place on the stage,
    // holding text, with the focus. The front-end reports what was typed
    // (DispatchPrediction) or that it was left as it was
    // (DispatchPredictionCancelled). Only one is open; opening another
    // replaces it.
    virtual void OpenPredictionInput(const StageRect& place, const std::string& text) = 0;
    virtual void ClosePredictionInput() = 0;
    // The tally of the predictions checked, shown on the stage (hidden when
    // empty), and what has just happened to say to assistive technology
    // (nothing to say when empty).
    virtual void SetPredictionTally(const std::string& tally, const std::string& said) = 0;

    // Moves the marks of Ｂ (its dot and its label) so that Ｂ stands on
    // track pixel x.
    virtual void SetPointB(int x) = 0;

    // 共有: shows over the stage the lesson's setup (core/setup_text.h) as
    // a link to this lesson for the pupils' copies and as its QR code, until
    // the user closes it.
    virtual void ShowShare(const std::string& setup_text) = 0;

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
};

}  // namespace hirei
