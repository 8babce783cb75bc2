/*
 * Steps the train to a whole minute and lets the user end a board run. A step works out its end
 * place first and gives up if that doesn't fit 16 bits; otherwise the train glides there, and then
 * the clock, board and graph follow. Stop sets the flag that the run's timed loop checks. Steps
 * and runs share state.train_x, so each starts from where the other left the train.
 */
#include "lesson/steps.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "core/number_text.h"
#include "core/track.h"
#include "lesson/minute_dot.h"
#include "lesson/moving.h"
#include "scene/beam.h"
#include "scene/graph.h"
#include "scene/minute_mark.h"

namespace hirei {
namespace {

bool Fits16(long value) {
    return value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max();
}

// Divides as double because integer division would round negative places toward zero instead of
// down.
long FloorMinutePlace(long value) {
    return static_cast<long>(FloorWhole(value / static_cast<double>(kPixelsPerMinute))) * kPixelsPerMinute;
}

// The train x a step ends on, or nothing when the step or the marks it may
// draw there would leave the range of 16-bit positions.
std::optional<std::int16_t> StepTarget(long train_x, Direction d, bool forward) {
    long reach = 0;
    long target = 0;
    if (d == Direction::East) {
        // Works on the front, the right edge. If a minute were 100 pixels, a front at 550 would go
        // forward to 600 (650 floored) and back to 400 (450 floored).
        reach = train_x + kTrainWidth + (forward ? kPixelsPerMinute : -kPixelsPerMinute);
        target = FloorMinutePlace(reach) - kTrainWidth;
    } else {
        // Minutes grow leftward here, so the place is rounded up. With 100 pixels a minute,
        // forward from 500 gives 399, floored to 300, then 400. Without the -1 it would end on 500
        // again.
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

void Step(Lesson& lesson, bool forward) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    if (OtherStepMoving(state, forward)) return;
    Moving moving(StepsMoving(state, forward));
    // Each return after this line must enable the button again by hand.
    const Control own = LockOwnStepButton(port, forward);
    const Direction d = port.SelectedDirection();
    const Picture picture = TrainOf(d);

    const std::optional<std::int16_t> target = StepTarget(state.train_x, d, forward);
    if (!target) {
        port.SetEnabled(own, true);
        return;
    }

    EraseBeam(port, d);
    const int from = state.train_x;
    const int direction = *target >= from ? 1 : -1;
    // The glide runs on p; state.train_x keeps the old place until the loop ends, then takes the
    // target whatever a nested handler stored. Both end places get a frame.
    for (int p = from;; p += direction) {
        port.SetPictureLeft(picture, static_cast<float>(p));
        PlotFront(port, state.graph, d, p, MinuteDot::None);
        DrawBeam(port, state.frames, d);
        EraseBeam(port, d);
        if (p == *target) break;
    }
    state.train_x = *target;
    DrawBeam(port, state.frames, d);
    state.minutes = static_cast<std::int16_t>(MinuteOf(state.train_x, d));
    port.SetClockText(NumberText(state.minutes));
    // A forward step to minute 5 or a back step to -5 still moves the train and the clock, but
    // marks nothing.
    const bool mark_due = forward ? state.minutes < 5 : state.minutes > -5;
    if (mark_due && port.Ticked(Control::NumberLineBox)) {
        MinuteMarkNumberLine(port, state.cards, d, state.train_x, state.minutes);
    }
    if (mark_due && port.Ticked(Control::TableBox)) MinuteMarkTable(port, state.cards, d, state.train_x, state.minutes);
    if (mark_due) PlotFront(port, state.graph, d, state.train_x, DotFor(state));
    port.SetEnabled(own, true);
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
