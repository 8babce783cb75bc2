#include "lesson/inverse_run.h"

#include <cstdint>
#include <optional>

#include "core/number_text.h"
#include "core/track.h"
#include "lesson/guarded_step.h"
#include "lesson/moving.h"
#include "lesson/read_controls.h"
#include "scene/beam.h"
#include "scene/inverse_board.h"
#include "scene/inverse_graph.h"
#include "scene/inverse_track.h"

namespace hirei {
namespace {

// What a run locks, in that order, and what it unlocks when it ends: the
// step buttons stay locked until a stop.
constexpr Control kLockedInRun[] = {Control::ResetButton,   Control::EastOption,    Control::WestOption,
                                    Control::StartButton,   Control::ForwardButton, Control::BackButton,
                                    Control::NumberLineBox, Control::TableBox,      Control::ValuesBox,
                                    Control::GraphBox,      Control::DistanceBox,   Control::CurveBox};
constexpr Control kUnlockedAfterRun[] = {
    Control::ResetButton, Control::EastOption, Control::WestOption, Control::StartButton, Control::NumberLineBox,
    Control::TableBox,    Control::ValuesBox,  Control::GraphBox,   Control::DistanceBox, Control::CurveBox};

// What a run or a step moves: the train of x's direction at x's pace.
struct Motion {
    double x;
    double d;
    Direction direction;
    double frame_ms;
};

Motion MotionOf(const Lesson& lesson, double d) {
    const double x = SignedSpeed(ReadSpeed(lesson.port), lesson.state.direction);
    return {x, d, TravelOf(x, lesson.state.direction), InverseFrameMs(x, d)};
}

// What a run or a step draws on: the lesson, the 反比例 lesson's runs and
// cards.
struct Board {
    Lesson& lesson;
    InverseRuns& runs;
    Cards& cards;
};

void ShowMinutes(Port& port, const Motion& m, int train_x) {
    port.SetClockText(NumberText(FloorWhole(MinutesFromA(FrontX(train_x, m.direction), m.x, m.d))));
}

// One frame with the train at train_x: a front on Ｂ records the run.
void Frame(Board& board, const Motion& m, int train_x) {
    Port& port = board.lesson.port;
    const BoardBoxes& boxes = board.lesson.state.boxes;
    port.SetPictureLeft(TrainOf(m.direction), static_cast<float>(train_x));
    if (FrontX(train_x, m.direction) == PointBX(m.d)) {
        AddRun(board.runs, m.x);
        MarkInverseRun(port, board.runs, board.cards, boxes, m.d, m.x);
        DrawInverseGraph(port, board.runs, board.cards, boxes, m.d);
    }
    DrawBeam(port, board.lesson.state.frames, m.direction, m.frame_ms);
    EraseBeam(port, m.direction);
}

}  // namespace

void InverseStart(Lesson& lesson, InverseRuns& runs, Cards& cards, double d) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    const Motion m = MotionOf(lesson, d);
    Board board{lesson, runs, cards};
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
        Frame(board, m, state.train_x);
    }
    if (!state.stop_requested) state.train_x = static_cast<std::int16_t>(last);
    // The beam stays lit where the train came to rest.
    DrawBeam(port, state.frames, m.direction, m.frame_ms);
    for (Control c : kUnlockedAfterRun) port.SetEnabled(c, true);
    port.SetFocus(Control::StartButton);
}

void InverseStep(Lesson& lesson, InverseRuns& runs, Cards& cards, double d, bool forward) {
    GuardedStep(lesson, forward, [&] {
        Port& port = lesson.port;
        LessonState& state = lesson.state;
        const Motion m = MotionOf(lesson, d);
        Board board{lesson, runs, cards};
        const int from = state.train_x;
        const double shown = FloorWhole(MinutesFromA(FrontX(from, m.direction), m.x, m.d));
        const std::optional<int> front = m.x == 0 ? std::nullopt : FrontAtMinute(shown + (forward ? 1 : -1), m.x, m.d);
        if (!front) return;
        const int target = m.direction == Direction::East ? *front - kTrainWidth : *front;
        EraseBeam(port, m.direction);
        const int direction = target >= from ? 1 : -1;
        for (int p = from;; p += direction) {
            Frame(board, m, p);
            if (p == target) break;
        }
        state.train_x = static_cast<std::int16_t>(target);
        DrawBeam(port, state.frames, m.direction, m.frame_ms);
        ShowMinutes(port, m, target);
    });
}

}  // namespace hirei
