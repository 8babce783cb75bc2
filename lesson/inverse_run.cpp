#include "lesson/inverse_run.h"

#include <cstdint>
#include <optional>

#include "core/number_text.h"
#include "core/track.h"
#include "lesson/inverse_scene.h"
#include "lesson/moving.h"
#include "scene/beam.h"
#include "scene/inverse_board.h"
#include "scene/inverse_graph.h"
#include "scene/inverse_track.h"

namespace hirei {
namespace {

constexpr Control kLockedInRun[] = {Control::ResetButton,   Control::EastOption,    Control::WestOption,
                                    Control::StartButton,   Control::ForwardButton, Control::BackButton,
                                    Control::NumberLineBox, Control::TableBox,      Control::ValuesBox,
                                    Control::GraphBox,      Control::DistanceBox,   Control::CurveBox};

// What a run or a step moves: the train of x's direction at x's pace.
struct Motion {
    double x;
    double d;
    Direction direction;
    double frame_ms;
};

Motion MotionOf(const Port& port) {
    const double x = SignedSpeed(port);
    const double d = Distance(port);
    return {x, d, TravelOf(x, port.SelectedDirection()), InverseFrameMs(x, d)};
}

void ShowMinutes(Port& port, const Motion& m, int train_x) {
    port.SetClockText(NumberText(FloorWhole(MinutesFromA(FrontX(train_x, m.direction), m.x, m.d))));
}

// One frame with the train at train_x: a front on Ｂ records the run.
void Frame(Lesson& lesson, const Motion& m, int train_x) {
    Port& port = lesson.port;
    port.SetPictureLeft(TrainOf(m.direction), static_cast<float>(train_x));
    if (FrontX(train_x, m.direction) == PointBX(m.d)) {
        AddRun(lesson.state.runs, m.x);
        MarkInverseRun(port, lesson.state.runs, lesson.state.cards, m.d, m.x);
        DrawInverseGraph(port, lesson.state.runs, lesson.state.cards, m.d);
    }
    DrawBeam(port, lesson.state.frames, m.direction, m.frame_ms);
    EraseBeam(port, m.direction);
}

}  // namespace

void InverseStart(Lesson& lesson) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    const Motion m = MotionOf(port);
    if (m.x == 0) {
        InverseResetScene(lesson);
        return;
    }
    Moving running(state.runs_moving);
    state.stop_requested = false;
    for (Control c : kLockedInRun) port.SetEnabled(c, false);
    port.SetEnabled(Control::StopButton, true);
    const bool east = m.direction == Direction::East;
    const int step = east ? 1 : -1;
    const int last = east ? kEastGoneX : kWestGoneX;
    EraseBeam(port, m.direction);
    for (state.train_x = static_cast<std::int16_t>(east ? kEastStartX : kWestStartX);
         !state.stop_requested && (east ? state.train_x <= last : state.train_x >= last);
         state.train_x = static_cast<std::int16_t>(state.train_x + step)) {
        ShowMinutes(port, m, state.train_x);
        Frame(lesson, m, state.train_x);
    }
    if (!state.stop_requested) state.train_x = static_cast<std::int16_t>(last);
    // The beam stays lit where the train came to rest.
    DrawBeam(port, lesson.state.frames, m.direction, m.frame_ms);
    for (Control c : kLockedInRun) {
        if (c != Control::ForwardButton && c != Control::BackButton) port.SetEnabled(c, true);
    }
    port.SetFocus(Control::StartButton);
}

void InverseStep(Lesson& lesson, bool forward) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    if (OtherStepMoving(state, forward)) return;
    Moving moving(StepsMoving(state, forward));
    const Control own = LockOwnStepButton(port, forward);
    const Motion m = MotionOf(port);
    const int from = state.train_x;
    const double shown = FloorWhole(MinutesFromA(FrontX(from, m.direction), m.x, m.d));
    const std::optional<int> front = m.x == 0 ? std::nullopt : FrontAtMinute(shown + (forward ? 1 : -1), m.x, m.d);
    if (!front) {
        port.SetEnabled(own, true);
        return;
    }
    const int target = m.direction == Direction::East ? *front - kTrainWidth : *front;
    EraseBeam(port, m.direction);
    const int direction = target >= from ? 1 : -1;
    for (int p = from;; p += direction) {
        Frame(lesson, m, p);
        if (p == target) break;
    }
    state.train_x = static_cast<std::int16_t>(target);
    DrawBeam(port, lesson.state.frames, m.direction, m.frame_ms);
    ShowMinutes(port, m, target);
    port.SetEnabled(own, true);
}

}  // namespace hirei
