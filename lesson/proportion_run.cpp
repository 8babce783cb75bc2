#include "lesson/proportion_run.h"

#include <cstdint>

#include "core/number_text.h"
#include "core/track.h"
#include "lesson/fixed_controls.h"
#include "lesson/moving.h"
#include "lesson/read_controls.h"
#include "scene/beam.h"
#include "scene/proportion_marks.h"

namespace hirei {
namespace {

// What a run locks, in that order, and what it unlocks when it ends: the
// step buttons stay locked until a stop.
constexpr Control kLockedInRun[] = {
    Control::ResetButton, Control::EastOption,    Control::WestOption, Control::StartButton, Control::ForwardButton,
    Control::BackButton,  Control::NumberLineBox, Control::TableBox,   Control::ValuesBox,   Control::GraphBox};
constexpr Control kUnlockedAfterRun[] = {Control::NumberLineBox, Control::TableBox,    Control::ValuesBox,
                                         Control::GraphBox,      Control::StartButton, Control::ResetButton,
                                         Control::EastOption,    Control::WestOption};

struct Course {
    Direction direction;
    Picture picture;
    int step;        // one pixel toward the far edge
    int start;       // train x at the start
    int front_on_a;  // train x with the front on Ａ
    int last;        // train x once the picture has left the window
};

Course CourseFor(Direction d) {
    if (d == Direction::East) return {d, Picture::EastTrain, 1, kEastStartX, kPointA - kTrainWidth, kEastGoneX};
    return {d, Picture::WestTrain, -1, kWestStartX, kPointA, kWestGoneX};
}

// What a run draws on: the lesson, the 比例 lesson's graph and cards.
struct Run {
    Lesson& lesson;
    Graph& graph;
    Cards& cards;
    Course c;
};

// The speed is read afresh at every use: typing a new one in a run goes on
// at the new pace, with the new distances.
double Speed(const Run& run) { return ReadSpeed(run.lesson.port); }

MinuteDot DotFor(const Run& run) {
    return Covered(run.cards, run.lesson.state.minutes) ? MinuteDot::Hidden : MinuteDot::Shown;
}

void Plot(Run& run, int train_x, MinuteDot dot) {
    const BoardBoxes& boxes = run.lesson.state.boxes;
    PlotFront(run.lesson.port, run.graph, boxes, {run.c.direction, Speed(run), train_x, dot, CoveringValues(boxes)});
}

// Whether position has not yet passed limit in the direction of travel.
bool NotPast(const Course& c, int position, int limit) { return c.step > 0 ? position <= limit : position >= limit; }

bool AtOrPast(const Course& c, int position, int limit) { return c.step > 0 ? position >= limit : position <= limit; }

void Frame(Run& run) {
    DrawBeam(run.lesson.port, run.lesson.state.frames, run.c.direction, FrameWaitMs(Speed(run)));
    EraseBeam(run.lesson.port, run.c.direction);
}

void ShowMinutes(Lesson& lesson) { lesson.port.SetClockText(NumberText(lesson.state.minutes)); }

// The train's place is the loop variable itself: a step nested inside a
// wait moves the run on from wherever that step left the train.
void Approach(Run& run) {
    Port& port = run.lesson.port;
    LessonState& state = run.lesson.state;
    const Course& c = run.c;
    EraseBeam(port, c.direction);
    for (state.train_x = static_cast<std::int16_t>(c.start); NotPast(c, state.train_x, c.front_on_a);
         state.train_x = static_cast<std::int16_t>(state.train_x + c.step)) {
        port.SetPictureLeft(c.picture, state.train_x);
        // The graph starts in the frame in which the front reaches Ａ.
        if (state.train_x == c.front_on_a) Plot(run, state.train_x, MinuteDot::None);
        Frame(run);
    }
}

void TimedPhase(Run& run) {
    Port& port = run.lesson.port;
    LessonState& state = run.lesson.state;
    const Course& c = run.c;
    EraseBeam(port, c.direction);
    for (;;) {
        if (AtOrPast(c, state.train_x, c.last) || state.stop_requested) break;
        state.train_x = static_cast<std::int16_t>(state.train_x + c.step);
        port.SetPictureLeft(c.picture, state.train_x);
        state.minutes = static_cast<std::int16_t>(MinuteOf(state.train_x, c.direction));
        ShowMinutes(run.lesson);
        const bool mark_due = OnWholeMinute(state.train_x, c.direction) && state.minutes < 5;
        if (mark_due) MinuteMark(port, run.cards, {c.direction, Speed(run), state.boxes}, state.train_x, state.minutes);
        Plot(run, state.train_x, mark_due ? DotFor(run) : MinuteDot::None);
        Frame(run);
    }
    // The beam stays lit where the train came to rest.
    DrawBeam(port, state.frames, c.direction, FrameWaitMs(Speed(run)));
}

void BoardRun(Run& run) {
    Lesson& lesson = run.lesson;
    Approach(run);
    lesson.port.SetEnabled(Control::StopButton, true);
    lesson.state.minutes = 0;
    ShowMinutes(lesson);
    MinuteZeroMark(lesson.port, run.cards, lesson.state.boxes);
    Plot(run, run.c.front_on_a, DotFor(run));
    TimedPhase(run);
}

void PlainRun(Run& run) {
    Port& port = run.lesson.port;
    LessonState& state = run.lesson.state;
    const Course& c = run.c;
    EraseBeam(port, c.direction);
    for (state.train_x = static_cast<std::int16_t>(c.start); NotPast(c, state.train_x, c.last);
         state.train_x = static_cast<std::int16_t>(state.train_x + c.step)) {
        port.SetPictureLeft(c.picture, state.train_x);
        state.minutes = static_cast<std::int16_t>(MinuteOf(state.train_x, c.direction));
        port.SetClockText(state.minutes < 0 ? "" : NumberText(state.minutes));
        Frame(run);
    }
}

}  // namespace

void ProportionStart(Lesson& lesson, Graph& graph, Cards& cards) {
    Port& port = lesson.port;
    Moving running(lesson.state.runs_moving);
    lesson.state.stop_requested = false;
    for (Control c : kLockedInRun) port.SetEnabled(c, false);
    port.SetClockText("");
    RestartGraph(port, graph, SignedSlope(ReadSpeed(port), lesson.state.direction), lesson.state.boxes);
    CoverLiftedCards(port, cards, lesson.state.boxes.hide);
    Run run{lesson, graph, cards, CourseFor(lesson.state.direction)};
    if (lesson.state.boxes.AnyBoard()) {
        BoardRun(run);
    } else {
        PlainRun(run);
    }
    for (Control c : kUnlockedAfterRun) Unlock(lesson, c);
    port.SetFocus(Control::StartButton);
}

}  // namespace hirei
