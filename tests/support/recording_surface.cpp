/*
 * Plays the window for handlers that take the surface as their argument: a simulated click updates
 * the control's stored state and then calls the matching handler directly with this object. The
 * handler's calls come back as state changes and text entries in one log, in the order they
 * happen. Handlers that pump let scripted actions run inside them, and only pumping moves the
 * clock. Ending the program throws, which unwinds the nested handlers and pumps together.
 */
#include "support/recording_surface.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/event_handlers.h"

namespace hirei::testing {
namespace {

// Default stream formatting keeps six significant digits and drops trailing zeros: 616.0f becomes
// "616" and 1234.567f becomes "1234.57".
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

int Index(Picture picture) { return picture == Picture::Image3 ? 0 : 1; }
const char* Name(Picture picture) { return picture == Picture::Image3 ? "Image3" : "Image4"; }

}  // namespace

const char* ControlName(Control control) {
    switch (control) {
        case Control::Command1: return "Command1";
        case Control::Command2: return "Command2";
        case Control::Command3: return "Command3";
        case Control::Command4: return "Command4";
        case Control::Command5: return "Command5";
        case Control::Command6: return "Command6";
        case Control::Option1_0: return "Option1(0)";
        case Control::Option1_1: return "Option1(1)";
        case Control::Check1_0: return "Check1(0)";
        case Control::Check1_1: return "Check1(1)";
        case Control::Check2: return "Check2";
        case Control::Combo1: return "Combo1";
        case Control::Text1: return "Text1";
    }
    return "?";
}

RecordingSurface::RecordingSurface() {
    // Text1 must stay the last enumerator. A control placed after it would get no entry, and
    // Click's at() would throw for it.
    for (int c = 0; c <= static_cast<int>(Control::Text1); ++c) enabled_[static_cast<Control>(c)] = true;
    for (Control box : {Control::Check1_0, Control::Check1_1, Control::Check2}) checks_[box] = 0;
}

void RecordingSurface::Record(std::string entry) {
    if (ended_) ++calls_after_end;
    if (keep_log) log.push_back(std::move(entry));
}

bool RecordingSurface::BeamLitAtTrain() const {
    const int i = east_ ? 0 : 1;
    const long x = std::lround(left_[i] + (east_ ? 125 : -2));
    const long y = std::lround(top_[i] + 39);
    const auto it = ray_colour_.find(x * 10000 + y);
    return it != ray_colour_.end() && it->second == Colour::Yellow;
}

void RecordingSurface::Segment(float x, float y, float dx, float dy, Colour colour) {
    if (std::abs(dx) >= 23 && std::abs(dx) <= 25) {
        // Packs the rounded anchor into one number, so 741, 175 becomes 7410175. Keys stay
        // distinct while y lies between 0 and 9999. BeamLitAtTrain builds its key the same way,
        // and the two must change together.
        ray_colour_[std::lround(x) * 10000 + std::lround(y)] = colour;
    }
    if (Logging()) Record("seg " + Number(x) + " " + Number(y) + " " + Number(dx) + " " + Number(dy) + " " +
                  std::to_string(static_cast<int>(colour)));
}

void RecordingSurface::Print(float x, float y, const std::string& text) {
    if (Logging()) Record("print " + Number(x) + " " + Number(y) + " [" + text + "]");
}

float RecordingSurface::PictureLeft(Picture picture) const { return left_[Index(picture)]; }
float RecordingSurface::PictureTop(Picture picture) const { return top_[Index(picture)]; }

void RecordingSurface::SetPictureLeft(Picture picture, float left) {
    left_[Index(picture)] = left;
    if (Logging()) Record(std::string("left ") + Name(picture) + " " + Number(left));
}

void RecordingSurface::SetPictureTop(Picture picture, float top) {
    top_[Index(picture)] = top;
    if (Logging()) Record(std::string("top ") + Name(picture) + " " + Number(top));
}

void RecordingSurface::SetEnabled(Control control, bool enabled) {
    enabled_[control] = enabled;
    if (Logging()) Record(std::string(enabled ? "enable " : "disable ") + ControlName(control));
}

void RecordingSurface::SetFocus(Control control) {
    focus_ = control;
    if (Logging()) Record(std::string("focus ") + ControlName(control));
}

int RecordingSurface::CheckValue(Control box) const {
    const auto it = checks_.find(box);
    return it == checks_.end() ? 0 : it->second;
}

void RecordingSurface::SetText1(const std::string& text) {
    text1_ = text;
    if (Logging()) Record("text1 [" + text + "]");
}

void RecordingSurface::SetLabel6(const std::string& text) {
    label6_ = text;
    if (Logging()) Record("label6 [" + text + "]");
}

void RecordingSurface::SetTitle(const std::string& text) {
    title_ = text;
    if (Logging()) Record("title [" + text + "]");
}

void RecordingSurface::PumpEvents() {
    clock_ms_ += pump_cost_ms;
    if (Logging()) Record("pump");
    RunDueActions();
}

void RecordingSurface::PumpEventsUntil(double deadline_ms) {
    // The larger of the two times is taken so that the clock never runs backwards when the
    // deadline has already passed; such a wait costs one ordinary pass.
    clock_ms_ = std::max(clock_ms_ + pump_cost_ms, deadline_ms);
    if (Logging()) Record("pump-until");
    RunDueActions();
}

void RecordingSurface::RunDueActions() {
    ++pumps;
    ++depth_;
    max_pump_depth = std::max(max_pump_depth, depth_);
    // A destructor restores the depth because an action may leave by exception, as it does when it
    // reaches EndProgram.
    struct DepthGuard {
        long& depth;
        ~DepthGuard() { --depth; }
    } guard{depth_};
    for (std::size_t i = 0; i < scripted_.size(); ++i) {
        if (!scripted_[i].condition()) continue;
        // Taken out first: the action may pump and script again.
        const std::function<void()> action = std::move(scripted_[i].action);
        scripted_.erase(scripted_.begin() + static_cast<long>(i));
        action();
        // The scan has to stop here: the action may have added or removed entries, so i no longer
        // points at a known place. It also limits a pass to one action.
        return;
    }
}

void RecordingSurface::EndProgram() {
    // Logged before ended_ is set, so the ending call itself is not counted in calls_after_end.
    if (Logging()) Record("end");
    ended_ = true;
    throw ProgramEnded{};
}

double RecordingSurface::NowMs() const { return clock_ms_; }

bool RecordingSurface::Click(Control control) {
    // A click on a disabled control leaves no log entry and changes nothing.
    if (!enabled_.at(control)) return false;
    if (Logging()) Record(std::string("click ") + ControlName(control));
    switch (control) {
        case Control::Command1: Command1Click(*this); break;
        case Control::Command2: Command2Click(*this); break;
        case Control::Command3: Command3Click(*this); break;
        case Control::Command4: Command4Click(*this); break;
        case Control::Command5: Command5Click(*this); break;
        case Control::Command6: Command6Click(*this); break;
        case Control::Option1_0:
        case Control::Option1_1: {
            const bool east = control == Control::Option1_0;
            // Only an option that becomes selected raises its click.
            if (east_ == east) break;
            east_ = east;
            Option1Click(*this, east ? 0 : 1);
            break;
        }
        case Control::Check1_0:
        case Control::Check1_1:
            // Toggled before the handler runs, so CheckValue() already gives the new state inside
            // it. Any non-zero value goes to 0, and 0 goes to 1.
            checks_[control] = checks_[control] ? 0 : 1;
            Check1Click(*this, control == Control::Check1_0 ? 0 : 1);
            break;
        // This box has no handler call; its new value takes effect when something next reads
        // CheckValue().
        case Control::Check2: checks_[control] = checks_[control] ? 0 : 1; break;
        case Control::Combo1:
        case Control::Text1: break;
    }
    return true;
}

bool RecordingSurface::PickSpeed(const std::string& item) {
    if (Logging()) Record("pick [" + item + "]");
    // Stored first, so that the handler finds the picked item as the current text.
    combo_text_ = item;
    Combo1Click(*this);
    return true;
}

void RecordingSurface::When(std::function<bool()> condition, std::function<void()> action) {
    scripted_.push_back({std::move(condition), std::move(action)});
}

void RecordingSurface::AtPump(long n, std::function<void()> action) {
    // The count is raised before conditions are tested, so n = 1 means the first pass. If an
    // earlier entry runs in pass n, this one misses its only match and stays queued.
    When([this, n] { return pumps == n; }, std::move(action));
}

std::vector<std::string> RecordingSurface::Entries(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& entry : log) {
        // Searching from position 0 backwards can match only at the start, so this is a prefix
        // test that does not scan the whole entry.
        if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    }
    return out;
}

}  // namespace hirei::testing
