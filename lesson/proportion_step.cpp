#include "lesson/proportion_step.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "core/number_text.h"
#include "core/track.h"
#include "lesson/guarded_step.h"
#include "lesson/read_controls.h"
#include "scene/beam.h"
#include "scene/proportion_marks.h"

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

void MoveStep(Lesson& lesson, Graph& graph, Cards& cards, bool forward) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    const Direction d = state.direction;
    const Picture picture = TrainOf(d);
    // The speed is read afresh at every use, as in a run.
    const auto speed = [&port] { return ReadSpeed(port); };
    const std::optional<std::int16_t> target = StepTarget(state.train_x, d, forward);
    if (!target) return;

    EraseBeam(port, d);
    const int from = state.train_x;
    const int direction = *target >= from ? 1 : -1;
    for (int p = from;; p += direction) {
        port.SetPictureLeft(picture, static_cast<float>(p));
        PlotFront(port, graph, state.boxes, {d, speed(), p, MinuteDot::None, CoveringValues(state.boxes)});
        DrawBeam(port, state.frames, d, FrameWaitMs(speed()));
        EraseBeam(port, d);
        if (p == *target) break;
    }
    state.train_x = *target;
    DrawBeam(port, state.frames, d, FrameWaitMs(speed()));
    state.minutes = static_cast<std::int16_t>(MinuteOf(state.train_x, d));
    port.SetClockText(NumberText(state.minutes));
    const bool mark_due = forward ? state.minutes < 5 : state.minutes > -5;
    if (!mark_due) return;
    // The boxes as they are now: a click nested in the step's frames may have
    // changed them.
    const MarkSettings marks{d, speed(), state.boxes};
    if (marks.boxes.number_line) MinuteMarkNumberLine(port, cards, marks, state.train_x, state.minutes);
    if (marks.boxes.table) MinuteMarkTable(port, cards, marks, state.train_x, state.minutes);
    const MinuteDot dot = Covered(cards, state.minutes) ? MinuteDot::Hidden : MinuteDot::Shown;
    PlotFront(port, graph, state.boxes, {d, speed(), state.train_x, dot, CoveringValues(state.boxes)});
}

}  // namespace

void ProportionStep(Lesson& lesson, Graph& graph, Cards& cards, bool forward) {
    GuardedStep(lesson, forward, [&] { MoveStep(lesson, graph, cards, forward); });
}

}  // namespace hirei
