#include "motion/start_run.h"

#include <cstdint>

#include "app/number_conversions.h"
#include "motion/train_position.h"
#include "scene/beam.h"
#include "scene/minute_mark.h"

namespace hirei {
namespace {

struct Course {
    bool east;
    Picture picture;
    int step;       // one pixel toward the far edge
    int start;      // TrainX at the start
    int front_on_a; // TrainX with the front on Ａ
    int last;       // TrainX once the picture has left the window
};

Course CourseFor(bool east) {
    if (east) return {true, Picture::Image3, 1, -100, 377, 1000};
    return {false, Picture::Image4, -1, 977, 500, -130};
}

// Whether position has not yet passed limit in the direction of travel.
bool NotPast(const Course& c, int position, int limit) {
    return c.east ? position <= limit : position >= limit;
}

bool AtOrPast(const Course& c, int position, int limit) {
    return c.east ? position >= limit : position <= limit;
}

void Frame(RuntimeSurface& s, const Course& c) {
    DrawBeam(s, c.east);
    EraseBeam(s, c.east);
}

void ShowMinutes(RuntimeSurface& s) { s.SetText1(NumberText(s.State().Minutes)); }

// TrainX is the loop variable itself: a step nested inside a wait moves
// the run on from wherever that step left the train.
void Approach(RuntimeSurface& s, const Course& c) {
    RunState& st = s.State();
    EraseBeam(s, c.east);
    for (st.TrainX = static_cast<std::int16_t>(c.start); NotPast(c, st.TrainX, c.front_on_a);
         st.TrainX = static_cast<std::int16_t>(st.TrainX + c.step)) {
        s.SetPictureLeft(c.picture, st.TrainX);
        Frame(s, c);
    }
}

// The run's own mark at Ａ, printed without the leading blank.
void MinuteZeroMark(RuntimeSurface& s) {
    if (s.Ticked(Control::Check1_0)) {
        s.Segment(500, 210, 0, 20, Colour::Black);
        s.Print(493, 235, "0km");
    }
    if (s.Ticked(Control::Check1_1)) {
        s.Print(493, 310, "0");
        s.Print(493, 360, "0");
    }
}

void TimedPhase(RuntimeSurface& s, const Course& c) {
    RunState& st = s.State();
    EraseBeam(s, c.east);
    for (;;) {
        if (AtOrPast(c, st.TrainX, c.last) || st.StopFlag == 1) break;
        st.TrainX = static_cast<std::int16_t>(st.TrainX + c.step);
        s.SetPictureLeft(c.picture, st.TrainX);
        st.Minutes = static_cast<std::int16_t>(MinuteOf(st.TrainX, c.east));
        ShowMinutes(s);
        if (OnWholeMinute(st.TrainX, c.east) && st.Minutes < 5) MinuteMark(s, c.east);
        Frame(s, c);
    }
    // The beam stays lit where the train came to rest.
    DrawBeam(s, c.east);
}

void BoardRun(RuntimeSurface& s, const Course& c) {
    Approach(s, c);
    s.SetEnabled(Control::Command3, true);
    s.State().Minutes = 0;
    ShowMinutes(s);
    MinuteZeroMark(s);
    TimedPhase(s, c);
}

void PlainRun(RuntimeSurface& s, const Course& c) {
    RunState& st = s.State();
    EraseBeam(s, c.east);
    for (st.TrainX = static_cast<std::int16_t>(c.start); NotPast(c, st.TrainX, c.last);
         st.TrainX = static_cast<std::int16_t>(st.TrainX + c.step)) {
        s.SetPictureLeft(c.picture, st.TrainX);
        st.Minutes = static_cast<std::int16_t>(MinuteOf(st.TrainX, c.east));
        s.SetText1(st.Minutes < 0 ? "" : NumberText(st.Minutes));
        Frame(s, c);
    }
}

}  // namespace

void Command2Click(RuntimeSurface& s) {
    s.State().StopFlag = 0;
    for (Control c : {Control::Command1, Control::Option1_0, Control::Option1_1, Control::Command2,
                      Control::Command4, Control::Command5, Control::Check1_0, Control::Check1_1,
                      Control::Check2}) {
        s.SetEnabled(c, false);
    }
    s.SetText1("");
    const Course course = CourseFor(s.EastSelected());
    if (s.Ticked(Control::Check1_0) || s.Ticked(Control::Check1_1)) {
        BoardRun(s, course);
    } else {
        PlainRun(s, course);
    }
    for (Control c : {Control::Check1_0, Control::Check1_1, Control::Check2, Control::Command2,
                      Control::Command1, Control::Option1_0, Control::Option1_1}) {
        s.SetEnabled(c, true);
    }
    s.SetFocus(Control::Command2);
}

}  // namespace hirei
