#include "motion/steps.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "app/number_conversions.h"
#include "motion/train_position.h"
#include "scene/beam.h"
#include "scene/minute_mark.h"

namespace hirei {
namespace {

bool Fits16(long value) {
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

long FloorHundreds(long value) {
    return static_cast<long>(FloorWhole(value / 100.0)) * 100;
}

// The TrainX a step ends on, or nothing when the step or the marks it may
// draw there would leave the range of 16-bit positions.
std::optional<std::int16_t> StepTarget(long train_x, bool east, bool forward) {
    long reach = 0;
    long target = 0;
    if (east) {
        reach = train_x + kTrainWidth + (forward ? 100 : -100);
        target = FloorHundreds(reach) - kTrainWidth;
    } else {
        reach = forward ? train_x - 101 : train_x + 99;
        target = FloorHundreds(reach) + 100;
    }
    const long minutes = MinuteOf(static_cast<int>(target), east);
    for (long value : {reach, target, target + kTrainWidth, target + 108, target - 15,
                       985 - target, kPointA - target, minutes, -minutes}) {
        if (!Fits16(value)) return std::nullopt;
    }
    return static_cast<std::int16_t>(target);
}

// Counts a step of one kind as moving for as long as it lives.
class MovingStep {
public:
    explicit MovingStep(std::int16_t& count) : count_(count) { ++count_; }
    ~MovingStep() { --count_; }
    MovingStep(const MovingStep&) = delete;
    MovingStep& operator=(const MovingStep&) = delete;

private:
    std::int16_t& count_;
};

void Step(RuntimeSurface& s, bool forward) {
    RunState& st = s.State();
    // A click on the other step button while a step moves the train would
    // start from where that step began; it is ignored instead.
    if ((forward ? st.BackStepsMoving : st.ForwardStepsMoving) > 0) return;
    MovingStep moving(forward ? st.ForwardStepsMoving : st.BackStepsMoving);

    const Control own = forward ? Control::Command4 : Control::Command5;
    s.SetEnabled(own, false);
    s.SetFocus(forward ? Control::Command5 : Control::Command4);
    const bool east = s.EastSelected();
    const Picture picture = east ? Picture::Image3 : Picture::Image4;

    const std::optional<std::int16_t> target = StepTarget(st.TrainX, east, forward);
    if (!target) {
        s.SetEnabled(own, true);
        return;
    }

    EraseBeam(s, east);
    const int from = st.TrainX;
    const int direction = *target >= from ? 1 : -1;
    for (int p = from;; p += direction) {
        s.SetPictureLeft(picture, static_cast<float>(p));
        DrawBeam(s, east);
        EraseBeam(s, east);
        if (p == *target) break;
    }
    st.TrainX = *target;
    DrawBeam(s, east);
    st.Minutes = static_cast<std::int16_t>(MinuteOf(st.TrainX, east));
    s.SetText1(NumberText(st.Minutes));
    const bool mark_due = forward ? st.Minutes < 5 : st.Minutes > -5;
    if (mark_due && s.Ticked(Control::Check1_0)) MinuteMarkNumberLine(s, east);
    if (mark_due && s.Ticked(Control::Check1_1)) MinuteMarkTable(s, east);
    s.SetEnabled(own, true);
}

}  // namespace

void Command3Click(RuntimeSurface& s) {
    s.SetEnabled(Control::Command4, true);
    s.SetEnabled(Control::Command5, true);
    s.State().StopFlag = 1;
}

void Command4Click(RuntimeSurface& s) { Step(s, true); }

void Command5Click(RuntimeSurface& s) { Step(s, false); }

}  // namespace hirei
