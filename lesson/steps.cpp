#include "lesson/steps.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "core/number_text.h"
#include "core/track.h"
#include "scene/beam.h"
#include "scene/graph.h"
#include "scene/minute_mark.h"

namespace hirei {
namespace {

bool Fits16(long value) {
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

long FloorMinutePlace(long value) {
    return static_cast<long>(FloorWhole(value / static_cast<double>(kPixelsPerMinute))) * kPixelsPerMinute;
}

// The train x a step ends on, or nothing when the step or the marks it may
// draw there would leave the range of 16-bit positions.
std::optional<std::int16_t> StepTarget(long train_x, Direction d, bool forward) {
    long reach = 0;
    long target = 0;
    if (d == Direction::East) {
        reach = train_x + kTrainWidth + (forward ? kPixelsPerMinute : -kPixelsPerMinute);
        target = FloorMinutePlace(reach) - kTrainWidth;
    } else {
        reach = forward ? train_x - kPixelsPerMinute - 1 : train_x + kPixelsPerMinute - 1;
        target = FloorMinutePlace(reach) + kPixelsPerMinute;
    }
    const long minutes = MinuteOf(static_cast<int>(target), d);
    // Every place the step and the marks of either direction compute from
    // the target, in long arithmetic.
    for (long value : {reach, target, target + kTrainWidth, target + kTrainWidth - kMarkInset, target - kMarkInset,
                       2L * kPointA - kMarkInset - target, kPointA - target, minutes, -minutes}) {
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

void Step(Lesson& lesson, bool forward) {
    Port& s = lesson.port;
    LessonState& st = lesson.state;
    // A click on the other step button while a step moves the train would
    // start from where that step began; it is ignored instead.
    if ((forward ? st.back_steps_moving : st.forward_steps_moving) > 0) return;
    MovingStep moving(forward ? st.forward_steps_moving : st.back_steps_moving);

    const Control own = forward ? Control::ForwardButton : Control::BackButton;
    s.SetEnabled(own, false);
    s.SetFocus(forward ? Control::BackButton : Control::ForwardButton);
    const Direction d = s.SelectedDirection();
    const Picture picture = TrainOf(d);

    const std::optional<std::int16_t> target = StepTarget(st.train_x, d, forward);
    if (!target) {
        s.SetEnabled(own, true);
        return;
    }

    EraseBeam(s, d);
    const int from = st.train_x;
    const int direction = *target >= from ? 1 : -1;
    for (int p = from;; p += direction) {
        s.SetPictureLeft(picture, static_cast<float>(p));
        PlotFront(s, st.graph, d, p, false);
        DrawBeam(s, d);
        EraseBeam(s, d);
        if (p == *target) break;
    }
    st.train_x = *target;
    DrawBeam(s, d);
    st.minutes = static_cast<std::int16_t>(MinuteOf(st.train_x, d));
    s.SetClockText(NumberText(st.minutes));
    const bool mark_due = forward ? st.minutes < 5 : st.minutes > -5;
    if (mark_due && s.Ticked(Control::NumberLineBox)) MinuteMarkNumberLine(s, d, st.train_x, st.minutes);
    if (mark_due && s.Ticked(Control::TableBox)) MinuteMarkTable(s, d, st.train_x, st.minutes);
    if (mark_due) PlotFront(s, st.graph, d, st.train_x, true);
    s.SetEnabled(own, true);
}

}  // namespace

void Stop(Lesson& lesson) {
    lesson.port.SetEnabled(Control::ForwardButton, true);
    lesson.port.SetEnabled(Control::BackButton, true);
    lesson.state.stop_requested = true;
}

void StepForward(Lesson& lesson) { Step(lesson, true); }

void StepBack(Lesson& lesson) { Step(lesson, false); }

}  // namespace hirei
