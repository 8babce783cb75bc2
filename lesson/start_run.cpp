/*
 * Moves the train of the selected direction pixel by pixel across the window, one frame per pixel,
 * and returns when the run is over. With a board box ticked, an untimed approach brings the front
 * to Ａ, then a timed part counts minutes, marks them and can be stopped. Otherwise a single loop
 * covers the whole way. The loops keep their position in state.train_x, which a handler nested in
 * a frame can change. Start locks the controls first and unlocks most of them at the end.
 */
#include "lesson/start_run.h"

#include <cstdint>

#include "core/number_text.h"
#include "core/track.h"
#include "lesson/board_boxes.h"
#include "lesson/minute_dot.h"
#include "lesson/moving.h"
#include "scene/beam.h"
#include "scene/graph.h"
#include "scene/minute_mark.h"

namespace hirei {
namespace {

struct Course {
    Direction direction;
    Picture picture;
    int step;        // one pixel toward the far edge
    int start;       // train x at the start
    int front_on_a;  // train x with the front on Ａ
    int last;        // train x once the picture has left the window
};

// All places are train x, the picture's left edge. East's front is the right edge, so its
// front_on_a lies a train width before Ａ; West's front is the left edge itself.
Course CourseFor(Direction d) {
    if (d == Direction::East) return {d, Picture::EastTrain, 1, kEastStartX, kPointA - kTrainWidth, kEastGoneX};
    return {d, Picture::WestTrain, -1, kWestStartX, kPointA, kWestGoneX};
}

// Whether position has not yet passed limit in the direction of travel.
bool NotPast(const Course& c, int position, int limit) { return c.step > 0 ? position <= limit : position >= limit; }

// Not the opposite of NotPast: at the limit itself both are true.
bool AtOrPast(const Course& c, int position, int limit) { return c.step > 0 ? position >= limit : position <= limit; }

// Ends with the beam erased, so the caller can move the picture without leaving a lit beam behind.
void Frame(Lesson& lesson, const Course& c) {
    DrawBeam(lesson.port, lesson.state.frames, c.direction);
    EraseBeam(lesson.port, c.direction);
}

void ShowMinutes(Lesson& lesson) { lesson.port.SetClockText(NumberText(lesson.state.minutes)); }

// The train's place is the loop variable itself: a step nested inside a
// wait moves the run on from wherever that step left the train.
void Approach(Lesson& lesson, const Course& c) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    EraseBeam(port, c.direction);
    for (state.train_x = static_cast<std::int16_t>(c.start); NotPast(c, state.train_x, c.front_on_a);
         state.train_x = static_cast<std::int16_t>(state.train_x + c.step)) {
        port.SetPictureLeft(c.picture, state.train_x);
        // The graph starts in the frame in which the front reaches Ａ.
        if (state.train_x == c.front_on_a) PlotFront(port, state.graph, c.direction, state.train_x, MinuteDot::None);
        Frame(lesson, c);
    }
}

void TimedPhase(Lesson& lesson, const Course& c) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    EraseBeam(port, c.direction);
    for (;;) {
        // Checked before the move, so a stop requested during a frame leaves the train where that
        // frame drew it. A request made during the approach ends the run here, before any timed
        // move.
        if (AtOrPast(c, state.train_x, c.last) || state.stop_requested) break;
        state.train_x = static_cast<std::int16_t>(state.train_x + c.step);
        port.SetPictureLeft(c.picture, state.train_x);
        state.minutes = static_cast<std::int16_t>(MinuteOf(state.train_x, c.direction));
        ShowMinutes(lesson);
        // From minute 5 on the clock still counts, but nothing more is marked. Minute 0 is marked
        // by BoardRun.
        const bool mark_due = OnWholeMinute(state.train_x, c.direction) && state.minutes < 5;
        if (mark_due) MinuteMark(port, state.cards, c.direction, state.train_x, state.minutes);
        PlotFront(port, state.graph, c.direction, state.train_x, mark_due ? DotFor(state) : MinuteDot::None);
        Frame(lesson, c);
    }
    // The beam stays lit where the train came to rest.
    DrawBeam(port, state.frames, c.direction);
}

void BoardRun(Lesson& lesson, const Course& c) {
    Approach(lesson, c);
    lesson.port.SetEnabled(Control::StopButton, true);
    lesson.state.minutes = 0;
    ShowMinutes(lesson);
    MinuteZeroMark(lesson.port, lesson.state.cards);
    // Approach's loop leaves train_x beyond front_on_a, so the dot for minute 0 is plotted from
    // front_on_a.
    PlotFront(lesson.port, lesson.state.graph, c.direction, c.front_on_a, DotFor(lesson.state));
    TimedPhase(lesson, c);
}

// Doesn't look at stop_requested: the run ends only when the train has passed last.
void PlainRun(Lesson& lesson, const Course& c) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    EraseBeam(port, c.direction);
    for (state.train_x = static_cast<std::int16_t>(c.start); NotPast(c, state.train_x, c.last);
         state.train_x = static_cast<std::int16_t>(state.train_x + c.step)) {
        port.SetPictureLeft(c.picture, state.train_x);
        state.minutes = static_cast<std::int16_t>(MinuteOf(state.train_x, c.direction));
        port.SetClockText(state.minutes < 0 ? "" : NumberText(state.minutes));
        Frame(lesson, c);
    }
}

}  // namespace

void Start(Lesson& lesson) {
    Port& port = lesson.port;
    // Lives until Start returns; ChooseSubject refuses to switch lessons while runs_moving is
    // above zero.
    Moving running(lesson.state.runs_moving);
    // Stop leaves the flag set, and an old request would end the timed part at its first check.
    lesson.state.stop_requested = false;
    for (Control c :
         {Control::ResetButton, Control::EastOption, Control::WestOption, Control::StartButton, Control::ForwardButton,
          Control::BackButton, Control::NumberLineBox, Control::TableBox, Control::ValuesBox, Control::GraphBox}) {
        port.SetEnabled(c, false);
    }
    port.SetClockText("");
    RestartGraph(port, lesson.state.graph);
    ForgetLiftedCards(lesson.state.cards);
    const Course course = CourseFor(port.SelectedDirection());
    if (AnyBoardBoxTicked(port)) {
        BoardRun(lesson, course);
    } else {
        PlainRun(lesson, course);
    }
    // The step buttons are left out on purpose of this list's effect: they stay as they are here,
    // and Stop is what unlocks them.
    for (Control c : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox, Control::GraphBox,
                      Control::StartButton, Control::ResetButton, Control::EastOption, Control::WestOption}) {
        port.SetEnabled(c, true);
    }
    port.SetFocus(Control::StartButton);
}

}  // namespace hirei
