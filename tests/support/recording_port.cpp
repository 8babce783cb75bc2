/*
 * Plays the window for the lesson without a screen. Calls from the lesson change stored state,
 * feed the board picture and add text entries to the log. Calls such as Click, PickSpeed and
 * TypePrediction go the other way: they set the state a user's act would leave and dispatch it to
 * the lesson. Time is a counter that the pumps move forward, and a pump is also where a scripted
 * action may run, in the midst of the lesson's own work.
 */
#include "support/recording_port.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "layout/layout.h"
#include "lesson/dispatch.h"
#include "lesson/settings_handlers.h"

namespace hirei::testing {
namespace {

// A stream writes up to six significant digits and no trailing zeros: 616 gives 616, not
// 616.000000 as std::to_string would. Log entries take this form.
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The slot in left_, top_ and kOpeningLeft, which must keep this order, east first.
int Index(Picture picture) { return picture == Picture::EastTrain ? 0 : 1; }
const char* Name(Picture picture) { return picture == Picture::EastTrain ? "EastTrain" : "WestTrain"; }

// Where the window's pictures stand when it opens, before the lesson moves
// them.
constexpr float kOpeningLeft[2] = {616, 768};
constexpr float kOpeningTop = 136;

// The beam's rays start 2 pixels beyond a train's driving end, 39 rows
// below its top: the east train is 123 pixels long and drives at its right.
constexpr float kEastBeamDx = 125;
constexpr float kWestBeamDx = -2;
constexpr float kBeamDy = 39;

}  // namespace

const char* ControlName(Control control) { return ElementOf(control).name; }

RecordingPort::RecordingPort() {
    for (Picture picture : {Picture::EastTrain, Picture::WestTrain}) {
        left_[Index(picture)] = kOpeningLeft[Index(picture)];
        top_[Index(picture)] = kOpeningTop;
    }
    // Click looks controls up with at(), which throws for a missing key, so each control needs an
    // entry from the start.
    for (int c = 0; c < kControlCount; ++c) enabled_[static_cast<Control>(c)] = true;
    for (const Element& e : StageElements()) {
        if (e.kind == ElementKind::CheckBox) checks_[*e.control] = 0;
        // As a front-end builds its stage, the other lesson's controls hidden.
        if (e.IsControl() && !ShownIn(e, kInitialSubject)) hidden_.insert(*e.control);
    }
    checks_[Control::InverseOption] = 0;
    checks_[Control::ProportionOption] = 1;
}

void RecordingPort::Record(std::string entry) {
    // Counting stands ahead of the keep_log test, so an entry that comes here after the end is
    // counted even if it is not stored.
    if (ended_) ++calls_after_end;
    if (keep_log) log.push_back(std::move(entry));
}

bool RecordingPort::BeamLitAt(Picture picture) const {
    const int i = Index(picture);
    // At the opening place the east train's ray starts at 616 + 125 = 741 and 136 + 39 = 175, so
    // the key is 7410175. Segment must build its key in the same way. A beam drawn before the
    // train moved lies under another key and is not found.
    const long x = std::lround(left_[i] + (picture == Picture::EastTrain ? kEastBeamDx : kWestBeamDx));
    const long y = std::lround(top_[i] + kBeamDy);
    const auto it = ray_colour_.find(x * 10000 + y);
    return it != ray_colour_.end() && it->second == Colour::Yellow;
}

void RecordingPort::Segment(float x, float y, float dx, float dy, Colour colour) {
    // The horizontal reach tells a ray from other strokes. Rays from one start point share one
    // entry, white until the first is drawn.
    if (std::abs(dx) >= 23 && std::abs(dx) <= 25) {
        Colour& last = ray_colour_.try_emplace(std::lround(x) * 10000 + std::lround(y), Colour::White).first->second;
        // Adds the change, not the draw: white to yellow is +1, yellow to yellow 0, yellow to
        // another colour -1. Rays from one point thus count as one beam. Starts above or below the
        // stage stay out of the count, though their colour is still remembered.
        if (y >= 0 && y < 509) lit_beams_ += (colour == Colour::Yellow) - (last == Colour::Yellow);
        last = colour;
    }
    board_.Segment(x, y, dx, dy, colour);
    if (Logging())
        Record("seg " + Number(x) + " " + Number(y) + " " + Number(dx) + " " + Number(dy) + " " +
               std::to_string(static_cast<int>(colour)));
}

void RecordingPort::Print(float x, float y, const std::string& text) {
    board_.Print(x, y, PrintWidth(text), text);
    if (Logging()) Record("print " + Number(x) + " " + Number(y) + " [" + text + "]");
}

// Goes to the log alone and not to the board picture. As the entry starts with print, Marks picks
// it up too.
void RecordingPort::PrintInColour(float x, float y, const std::string& text, Colour colour) {
    if (Logging())
        Record("print " + Number(x) + " " + Number(y) + " [" + text + "] " + std::to_string(static_cast<int>(colour)));
}

// An ASCII character is half an em, 13.5, and any other a full 27; so 12 is 27 wide and -12 is
// 40.5. Bytes of UTF-8 that continue a character add nothing.
float RecordingPort::PrintWidth(const std::string& text) const {
    constexpr float kEm = 27;
    float width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            width += kEm / 2;
        } else if ((byte & 0xC0) != 0x80) {
            // A lead byte: one character, whatever its length.
            width += kEm;
        }
    }
    return width;
}

void RecordingPort::FillRect(int left, int top, int width, int height, Colour colour) {
    board_.Fill(left, top, width, height, colour);
    if (Logging())
        Record("fill " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(width) + " " +
               std::to_string(height) + " " + std::to_string(static_cast<int>(colour)));
}

void RecordingPort::RecordGraph(std::string entry) {
    // Copied first, since the entry may be moved away below. ClearGraph empties this list but not
    // the log, so it holds what has been drawn since the last clearing.
    graph_drawing_.push_back(entry);
    if (Logging()) Record(std::move(entry));
}

void RecordingPort::ShowGraph(bool shown) {
    graph_shown_ = shown;
    if (Logging()) Record(std::string("graph-show ") + (shown ? "1" : "0"));
}

void RecordingPort::ClearGraph() {
    graph_drawing_.clear();
    ++graph_clears;
    if (Logging()) Record("graph-clear");
}

void RecordingPort::GraphDraw(const GraphShape& shape) {
    const std::string at = Number(shape.x) + " " + Number(shape.y) + " ";
    const std::string colour = std::to_string(static_cast<int>(shape.colour));
    switch (shape.kind) {
        case GraphShape::Kind::Line:
            RecordGraph("graph-line " + at + Number(shape.dx) + " " + Number(shape.dy) + " " + Number(shape.size) +
                        " " + colour);
            break;
        case GraphShape::Kind::Dot: RecordGraph("graph-dot " + at + Number(shape.size) + " " + colour); break;
        case GraphShape::Kind::Text: {
            const char* end = shape.align == Align::Left ? "left" : shape.align == Align::Centre ? "centre" : "right";
            RecordGraph("graph-text " + at + Number(shape.size) + " " + end + " [" + shape.text + "]");
            break;
        }
    }
}

void RecordingPort::SetGraphDescription(const std::string& text) {
    graph_description_ = text;
    if (Logging()) Record("graph-description [" + text + "]");
}

float RecordingPort::PictureLeft(Picture picture) const { return left_[Index(picture)]; }
float RecordingPort::PictureTop(Picture picture) const { return top_[Index(picture)]; }

void RecordingPort::SetPictureLeft(Picture picture, float left) {
    left_[Index(picture)] = left;
    if (Logging()) Record(std::string("left ") + Name(picture) + " " + Number(left));
}

void RecordingPort::SetPictureTop(Picture picture, float top) {
    top_[Index(picture)] = top;
    if (Logging()) Record(std::string("top ") + Name(picture) + " " + Number(top));
}

void RecordingPort::SetEnabled(Control control, bool enabled) {
    enabled_[control] = enabled;
    if (Logging()) Record(std::string(enabled ? "enable " : "disable ") + ControlName(control));
}

void RecordingPort::SetFocus(Control control) {
    focus_ = control;
    if (Logging()) Record(std::string("focus ") + ControlName(control));
}

int RecordingPort::CheckValue(Control box) const {
    // The two directions are answered from direction_, which both Click and SetCheckValue change;
    // their values in checks_ are not read.
    if (box == Control::EastOption) return direction_ == Direction::East ? 1 : 0;
    if (box == Control::WestOption) return direction_ == Direction::West ? 1 : 0;
    const auto it = checks_.find(box);
    return it == checks_.end() ? 0 : it->second;
}

void RecordingPort::SetCheckValue(Control box, int value) {
    // A value of 0 is stored but selects nothing: clearing one option leaves its partner, and
    // direction_, as they were.
    checks_[box] = value;
    // Selecting one option of a group deselects the other.
    if (box == Control::EastOption && value) direction_ = Direction::East;
    if (box == Control::WestOption && value) direction_ = Direction::West;
    if (box == Control::ProportionOption && value) checks_[Control::InverseOption] = 0;
    if (box == Control::InverseOption && value) checks_[Control::ProportionOption] = 0;
    if (Logging()) Record(std::string("check ") + ControlName(box) + " " + std::to_string(value));
}

void RecordingPort::SetClockText(const std::string& text) {
    clock_text_ = text;
    if (Logging()) Record("clock [" + text + "]");
}

void RecordingPort::SetDirectionLabel(const std::string& text) {
    direction_label_ = text;
    if (Logging()) Record("direction-label [" + text + "]");
}

void RecordingPort::SetTitle(const std::string& text) {
    title_ = text;
    if (Logging()) Record("title [" + text + "]");
}

void RecordingPort::ShowSubject(Subject subject) {
    shown_subject_ = subject;
    // As a front-end does, the other lesson's controls hide.
    for (const Element& e : StageElements()) {
        if (e.IsControl() && e.subject) SetShown(*e.control, ShownIn(e, subject));
    }
    if (Logging()) Record(std::string("show-subject ") + (subject == Subject::Inverse ? "inverse" : "proportion"));
}

void RecordingPort::SetSpeedItems(std::span<const char* const> items, int shown) {
    speed_items_.assign(items.begin(), items.end());
    // The index counts within the new list, so the list is replaced first; at() throws for a place
    // outside it, a negative one included, as the cast makes it huge.
    combo_text_ = speed_items_.at(static_cast<std::size_t>(shown));
    if (Logging()) Record("speed-items [" + combo_text_ + "]");
}

void RecordingPort::SetSpeedText(const std::string& text) {
    combo_text_ = text;
    if (Logging()) Record("speed-text [" + text + "]");
}

void RecordingPort::ShowShare(const std::string& setup_text) {
    shared_ = setup_text;
    if (Logging()) Record("share [" + setup_text + "]");
}

void RecordingPort::SetDistanceItem(int item) {
    // The item runs from 0 to 7, with the negative distances from 4 on: 5 gives -12. The space
    // before the 6 is part of the text.
    static const char* const kDistanceItems[] = {" 6", "12", "18", "24", "-6", "-12", "-18", "-24"};
    distance_text_ = kDistanceItems[item];
    if (Logging()) Record("distance-item [" + distance_text_ + "]");
}

void RecordingPort::SetShown(Control control, bool shown) {
    if (shown) {
        hidden_.erase(control);
    } else {
        hidden_.insert(control);
    }
}

void RecordingPort::OpenPredictionInput(const StageRect& place, const std::string& text) {
    if (Logging())
        Record("open-input " + std::to_string(place.left) + " " + std::to_string(place.top) + " [" + text + "]");
    // The stored place doubles as the sign that the field is open: TypePrediction and
    // CancelPrediction refuse when it is empty.
    prediction_input_ = place;
}

void RecordingPort::ClosePredictionInput() {
    if (Logging()) Record("close-input");
    prediction_input_.reset();
}

void RecordingPort::SetPredictionTally(const std::string& tally, const std::string& said) {
    tally_ = tally;
    if (!said.empty()) said_.push_back(said);
}

bool RecordingPort::TypePrediction(const std::string& text) {
    if (!prediction_input_) return false;
    if (Logging()) Record("type-prediction [" + text + "]");
    return DispatchPrediction(lesson, text);
}

bool RecordingPort::CancelPrediction() {
    if (!prediction_input_) return false;
    return DispatchPredictionCancelled(lesson);
}

void RecordingPort::SetPointB(int x) {
    point_b_ = x;
    if (Logging()) Record("point-b " + std::to_string(x));
}

void RecordingPort::PumpEvents() {
    // Time moves before the scripts run, so an action reads the time after the pump.
    clock_ms_ += pump_cost_ms;
    if (Logging()) Record("pump");
    RunDueActions();
}

void RecordingPort::PumpEventsUntil(double deadline_ms) {
    // From 100 with a cost of 5, a deadline of 140 gives 140, and one of 90, already past, gives
    // 105: a past deadline does not set the clock back.
    clock_ms_ = std::max(clock_ms_ + pump_cost_ms, deadline_ms);
    block_deadlines.push_back(deadline_ms);
    if (Logging()) Record("pump-until");
    RunDueActions();
}

void RecordingPort::RunDueActions() {
    // Counted before any script is tried, so AtPump(1) means the first pump; pumps with input held
    // count as well.
    ++pumps;
    ++depth_;
    max_pump_depth = std::max(max_pump_depth, depth_);
    // An action may throw, as EndProgram does, or pump again; the destructor brings the depth back
    // down either way.
    struct DepthGuard {
        long& depth;
        ~DepthGuard() { --depth; }
    } guard{depth_};
    if (input_held_) return;
    for (std::size_t i = 0; i < scripted_.size(); ++i) {
        if (!scripted_[i].condition()) continue;
        // Taken out first: the action may pump and script again.
        const std::function<void()> action = std::move(scripted_[i].action);
        scripted_.erase(scripted_.begin() + static_cast<long>(i));
        action();
        // One action a pump, the earliest added whose condition holds. The loop could not go on
        // with i in any case, as the action may have changed scripted_.
        return;
    }
}

void RecordingPort::HoldInput(bool held) {
    input_held_ = held;
    if (Logging()) Record(held ? "hold-input" : "take-input");
}

void RecordingPort::EndProgram() {
    // Recorded before ended_ is set, or the end itself would be counted in calls_after_end.
    if (Logging()) Record("end");
    ended_ = true;
    throw ProgramEnded{};
}

double RecordingPort::NowMs() const { return clock_ms_; }

bool RecordingPort::Click(Control control) {
    // A result of false means the control was disabled; a click that changes nothing still gives
    // true.
    if (!enabled_.at(control)) return false;
    if (Logging()) Record(std::string("click ") + ControlName(control));
    switch (control) {
        case Control::EastOption:
        case Control::WestOption: {
            const Direction chosen = control == Control::EastOption ? Direction::East : Direction::West;
            // Only an option that becomes selected reports its click.
            if (direction_ == chosen) return true;
            direction_ = chosen;
            break;
        }
        case Control::ProportionOption:
        case Control::InverseOption:
            if (checks_[control]) return true;
            SetCheck(control, 1);
            SetCheck(control == Control::InverseOption ? Control::ProportionOption : Control::InverseOption, 0);
            break;
        // Picking from the distance list is PickDistance.
        case Control::DistanceBox: return true;
        // A click into the speed box's text or the clock box picks nothing.
        case Control::SpeedBox:
        case Control::ClockBox: return true;
        default:
            if (ElementOf(control).kind == ElementKind::CheckBox) checks_[control] = checks_[control] ? 0 : 1;
            break;
    }
    // By now the state holds the new choice, so a handler that calls CheckValue sees the result of
    // the click.
    Dispatch(lesson, control);
    return true;
}

bool RecordingPort::ClickStage(float x, float y, float reach) {
    if (Logging()) Record("click-stage " + Number(x) + " " + Number(y));
    return DispatchStageClick(lesson, x, y, reach);
}

bool RecordingPort::PickSpeed(const std::string& item) {
    if (Logging()) Record("pick [" + item + "]");
    // Set before the dispatch, which passes on the control and not the text.
    combo_text_ = item;
    return Dispatch(lesson, Control::SpeedBox);
}

bool RecordingPort::PickDistance(const std::string& item) {
    if (Logging()) Record("pick-distance [" + item + "]");
    distance_text_ = item;
    return Dispatch(lesson, Control::DistanceBox);
}

void RecordingPort::When(std::function<bool()> condition, std::function<void()> action) {
    scripted_.push_back({std::move(condition), std::move(action)});
}

void RecordingPort::AtPump(long n, std::function<void()> action) {
    // The test is for equality: if input is held at pump n, or an earlier script takes it, the
    // action does not run at a later count.
    When([this, n] { return pumps == n; }, std::move(action));
}

std::vector<std::string> RecordingPort::Entries(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& entry : log) {
        // Searching back from position 0 can match at the start alone; an empty prefix returns the
        // whole log.
        if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    }
    return out;
}

}  // namespace hirei::testing
