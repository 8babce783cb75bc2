#include "lesson/start_run.h"

#include <cstdint>

#include "core/number_text.h"
#include "core/track.h"
#include "scene/beam.h"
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

Course CourseFor(Direction d) {
    if (d == Direction::East) return {d, Picture::EastTrain, 1, kEastStartX, kPointA - kTrainWidth, kEastGoneX};
    return {d, Picture::WestTrain, -1, kWestStartX, kPointA, kWestGoneX};
}

// Whether position has not yet passed limit in the direction of travel.
bool NotPast(const Course& c, int position, int limit) { return c.step > 0 ? position <= limit : position >= limit; }

bool AtOrPast(const Course& c, int position, int limit) { return c.step > 0 ? position >= limit : position <= limit; }

void Frame(Port& s, const Course& c) {
    DrawBeam(s, c.direction);
    EraseBeam(s, c.direction);
}

void ShowMinutes(Lesson& l) { l.port.SetClockText(NumberText(l.state.minutes)); }

// The train's place is the loop variable itself: a step nested inside a
// wait moves the run on from wherever that step left the train.
void Approach(Lesson& l, const Course& c) {
    Port& s = l.port;
    LessonState& st = l.state;
    EraseBeam(s, c.direction);
    for (st.train_x = static_cast<std::int16_t>(c.start); NotPast(c, st.train_x, c.front_on_a);
         st.train_x = static_cast<std::int16_t>(st.train_x + c.step)) {
        s.SetPictureLeft(c.picture, st.train_x);
        Frame(s, c);
    }
}

void TimedPhase(Lesson& l, const Course& c) {
    Port& s = l.port;
    LessonState& st = l.state;
    EraseBeam(s, c.direction);
    for (;;) {
        if (AtOrPast(c, st.train_x, c.last) || st.stop_requested) break;
        st.train_x = static_cast<std::int16_t>(st.train_x + c.step);
        s.SetPictureLeft(c.picture, st.train_x);
        st.minutes = static_cast<std::int16_t>(MinuteOf(st.train_x, c.direction));
        ShowMinutes(l);
        if (OnWholeMinute(st.train_x, c.direction) && st.minutes < 5) {
            MinuteMark(s, c.direction, st.train_x, st.minutes);
        }
        Frame(s, c);
    }
    // The beam stays lit where the train came to rest.
    DrawBeam(s, c.direction);
}

void BoardRun(Lesson& l, const Course& c) {
    Approach(l, c);
    l.port.SetEnabled(Control::StopButton, true);
    l.state.minutes = 0;
    ShowMinutes(l);
    MinuteZeroMark(l.port);
    TimedPhase(l, c);
}

void PlainRun(Lesson& l, const Course& c) {
    Port& s = l.port;
    LessonState& st = l.state;
    EraseBeam(s, c.direction);
    for (st.train_x = static_cast<std::int16_t>(c.start); NotPast(c, st.train_x, c.last);
         st.train_x = static_cast<std::int16_t>(st.train_x + c.step)) {
        s.SetPictureLeft(c.picture, st.train_x);
        st.minutes = static_cast<std::int16_t>(MinuteOf(st.train_x, c.direction));
        s.SetClockText(st.minutes < 0 ? "" : NumberText(st.minutes));
        Frame(s, c);
    }
}

}  // namespace

void Start(Lesson& lesson) {
    Port& s = lesson.port;
    lesson.state.stop_requested = false;
    for (Control c :
         {Control::ResetButton, Control::EastOption, Control::WestOption, Control::StartButton, Control::ForwardButton,
          Control::BackButton, Control::NumberLineBox, Control::TableBox, Control::ValuesBox}) {
        s.SetEnabled(c, false);
    }
    s.SetClockText("");
    const Course course = CourseFor(s.SelectedDirection());
    if (s.Ticked(Control::NumberLineBox) || s.Ticked(Control::TableBox)) {
        BoardRun(lesson, course);
    } else {
        PlainRun(lesson, course);
    }
    for (Control c : {Control::NumberLineBox, Control::TableBox, Control::ValuesBox, Control::StartButton,
                      Control::ResetButton, Control::EastOption, Control::WestOption}) {
        s.SetEnabled(c, true);
    }
    s.SetFocus(Control::StartButton);
}

}  // namespace hirei
