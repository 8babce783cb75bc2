#include "lesson/inverse_run.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "core/track.h"
#include "layout/layout.h"
#include "lesson/fixed_controls.h"
#include "lesson/guarded_step.h"
#include "lesson/moving.h"
#include "lesson/read_controls.h"
#include "scene/beam.h"
#include "scene/inverse_board.h"
#include "scene/inverse_graph.h"
#include "scene/inverse_track.h"
#include "scene/quotient_text.h"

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
    const double x = ReadSpeed(lesson.port);
    return {x, d, TravelOf(x, lesson.state.direction), InverseFrameMs(x, d)};
}

// Pixels counted along the direction of travel.
int Along(const Motion& m, int front) { return m.direction == Direction::East ? front : -front; }

double MinutesAt(const Motion& m, int front) { return MinutesFromA(front, m.x, m.d); }

// The clock with the front on pixel front: on Ｂ the time there, stopped, as
// ShowClockAtB shows it; elsewhere the whole minutes.
void ShowClock(Port& port, const Motion& m, InverseRecords& r, int front) {
    if (front == PointBX(m.d)) {
        r.clock_at_b = m.x;
        ShowClockAtB(port, r.cards, m.d, r.clock_at_b);
    } else {
        r.clock_at_b.reset();
        port.SetClockText(NumberText(FloorWhole(MinutesAt(m, front))));
    }
}

// The train at train_x: a front on Ｂ records the run.
void MoveTo(Lesson& lesson, InverseRecords& r, const Motion& m, int train_x) {
    Port& port = lesson.port;
    const BoardBoxes& boxes = lesson.state.boxes;
    port.SetPictureLeft(TrainOf(m.direction), static_cast<float>(train_x));
    if (FrontX(train_x, m.direction) == PointBX(m.d)) {
        AddRun(r.runs, m.x);
        MarkInverseRun(port, r.runs, r.cards, boxes, m.d, m.x);
        DrawInverseGraph(port, r.runs, r.cards, boxes, m.d);
    }
}

// The end of a frame: its beam, lit for wait_ms.
void Pace(Lesson& lesson, const Motion& m, double wait_ms) {
    DrawBeam(lesson.port, lesson.state.frames, m.direction, wait_ms);
    EraseBeam(lesson.port, m.direction);
}

// The front's next stop from front, forward or back (InverseStep).
std::optional<int> StepTarget(const Motion& m, int front, bool forward) {
    const int b = PointBX(m.d);
    const double shown = FloorWhole(MinutesAt(m, front));
    const auto between = [&](int pixel, int after, int before) {
        return Along(m, pixel) > Along(m, after) && Along(m, pixel) < Along(m, before);
    };
    if (forward) {
        const std::optional<int> next = FrontAtMinute(shown + 1, m.x, m.d);
        if (next && between(b, front, *next)) return b;
        return next;
    }
    // The stop the front stands on or last passed: its whole minute, or Ｂ
    // beyond it.
    const std::optional<int> minute = FrontAtMinute(shown, m.x, m.d);
    if (!minute) return std::nullopt;
    if (Along(m, b) <= Along(m, front) && Along(m, b) > Along(m, *minute)) return minute;
    const std::optional<int> before = FrontAtMinute(shown - 1, m.x, m.d);
    if (before && between(b, *before, *minute)) return b;
    return before;
}

// The lesson's speeds, negative: the west's list.
struct WestList {
    std::vector<std::string> texts;
    std::vector<const char*> items;
};

const WestList& West() {
    static const WestList list = [] {
        WestList l;
        for (const char* item : InverseSpeedItems()) l.texts.push_back(NumberText(-ReadNumber(item)));
        for (const std::string& text : l.texts) l.items.push_back(text.c_str());
        return l;
    }();
    return list;
}

// The box shows text under direction's list: as the list's item where one
// has its value, else as it stands.
void ShowSpeed(Port& port, Direction direction, const std::string& text) {
    const std::span<const char* const> items = SpeedItemsFor(direction);
    const double value = ReadNumber(text);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (ReadNumber(items[i]) == value) {
            port.SetSpeedItems(items, static_cast<int>(i));
            return;
        }
    }
    port.SetSpeedItems(items, kInitialInverseSpeedItem);
    port.SetSpeedText(text);
}

}  // namespace

std::span<const char* const> SpeedItemsFor(Direction direction) {
    if (direction == Direction::East) return InverseSpeedItems();
    return West().items;
}

bool SettleSpeedSign(Lesson& lesson, Direction& listed) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    const std::string text = port.SpeedText();
    const double x = ReadNumber(text);
    if (state.direction != listed) {
        // A direction was chosen: the number takes its sign.
        listed = state.direction;
        const bool other_sign = x != 0 && TravelOf(x, state.direction) != state.direction;
        ShowSpeed(port, listed, other_sign ? TextbookNumberText(-x) : text);
        return false;
    }
    if (x == 0 || TravelOf(x, state.direction) == state.direction) return false;
    // The number chooses its direction, as a click on its option would.
    const Direction before = state.direction;
    state.direction = TravelOf(x, state.direction);
    listed = state.direction;
    port.SetCheckValue(state.direction == Direction::East ? Control::EastOption : Control::WestOption, 1);
    port.SetDirectionLabel(DirectionCaption(state.direction));
    EraseBeam(port, before);
    ShowSpeed(port, listed, text);
    return true;
}

void ShowClockAtB(Port& port, const Cards& cards, double d, std::optional<double> clock_at_b) {
    if (!clock_at_b) return;
    port.SetClockText(Covered(cards, *clock_at_b) ? kCardSign : QuotientText(d, *clock_at_b));
}

void InverseStart(Lesson& lesson, InverseRecords r) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    const Motion m = MotionOf(lesson, r.d);
    const InverseCourse course = CourseOf(m.x, m.d);
    Moving running(state.runs_moving);
    state.stop_requested = false;
    for (Control c : kLockedInRun) port.SetEnabled(c, false);
    port.SetEnabled(Control::StopButton, true);
    port.SetClockText("");
    r.clock_at_b.reset();
    const int step = m.direction == Direction::East ? 1 : -1;
    const int first = course.start - FrontX(0, m.direction);
    const int last = course.gone - FrontX(0, m.direction);
    bool timed = false;
    EraseBeam(port, m.direction);
    for (state.train_x = static_cast<std::int16_t>(first);
         !state.stop_requested && Along(m, state.train_x) <= Along(m, last);
         state.train_x = static_cast<std::int16_t>(state.train_x + step)) {
        const int front = FrontX(state.train_x, m.direction);
        const bool in_time = InTimedPart(course, front);
        timed = timed || in_time;
        MoveTo(lesson, r, m, state.train_x);
        // The clock stops at Ｂ, after the run's time is written and covered.
        if (timed && !r.clock_at_b) ShowClock(port, m, r, front);
        Pace(lesson, m, in_time ? m.frame_ms : std::min(m.frame_ms, kLeadFrameMs));
    }
    if (!state.stop_requested) state.train_x = static_cast<std::int16_t>(last);
    // The beam stays lit where the train came to rest.
    DrawBeam(port, state.frames, m.direction, m.frame_ms);
    for (Control c : kUnlockedAfterRun) Unlock(lesson, c);
    port.SetFocus(Control::StartButton);
}

void InverseStep(Lesson& lesson, InverseRecords r, bool forward) {
    GuardedStep(lesson, forward, [&] {
        Port& port = lesson.port;
        LessonState& state = lesson.state;
        const Motion m = MotionOf(lesson, r.d);
        if (m.x == 0) return;
        const int from = state.train_x;
        const std::optional<int> front = StepTarget(m, FrontX(from, m.direction), forward);
        if (!front) return;
        const int target = *front - FrontX(0, m.direction);
        EraseBeam(port, m.direction);
        const int direction = target >= from ? 1 : -1;
        for (int p = from;; p += direction) {
            MoveTo(lesson, r, m, p);
            Pace(lesson, m, m.frame_ms);
            if (p == target) break;
        }
        state.train_x = static_cast<std::int16_t>(target);
        DrawBeam(port, state.frames, m.direction, m.frame_ms);
        ShowClock(port, m, r, *front);
    });
}

}  // namespace hirei
