#pragma once

#include <optional>

#include "core/port.h"

namespace hirei {

// The track of the 反比例 lesson: Ａ where the 比例 lesson has it and Ｂ at a
// signed distance d km from it, east positive. The scale follows from d
// alone: Ｂ always stands kPixelsToB pixels from Ａ.
inline constexpr int kPixelsToB = 400;

// A distance the lesson can work with: d as read, or the list's initial 12
// for a 0 or a value too large to scale.
double UsableDistance(double d);
// The track pixel of Ｂ.
int PointBX(double d);
// The track pixel of the place d_km east of Ａ, a fraction.
double KmPixel(double km, double d);

// The direction a train of speed x runs in, x as the speed box holds it:
// east when positive, west when negative; one with x of 0 stands facing the
// direction selected.
Direction TravelOf(double x, Direction selected);
// The minutes since the front passed Ａ when it stands on track pixel
// front: y = d / x at Ｂ, negative before Ａ.
double MinutesFromA(int front, double x, double d);
// The front's track pixel at minute k: the first pixel, in the direction
// of travel, on which the whole minutes read k; nothing beyond the range of
// places a step may go to.
std::optional<int> FrontAtMinute(double k, double x, double d);
// One pixel a frame at one second a minute; never under a millisecond, so
// that events get in, nor over the longest frame wait.
double InverseFrameMs(double x, double d);

// The pace of a run outside the lesson's time: the train comes in from the
// window's edge and leaves it again at this many milliseconds a pixel, or
// at the lesson's pace where that is faster, so that no speed keeps the
// class waiting before Ａ or after the run's end.
inline constexpr double kLeadFrameMs = 2;

// The course of a run at x != 0 over the track, as the front's pixels in
// the order of travel: it starts beyond the window's edge, the lesson's time
// runs from the whole minute a minute or more before the first of Ａ and Ｂ
// (or from the start, if that is nearer) to the later of them, and the run
// ends once the picture has left the window.
struct InverseCourse {
    int start;
    int timed_from;
    int timed_to;
    int gone;
};
InverseCourse CourseOf(double x, double d);
// Whether front lies in the lesson's time, which paces its frame.
bool InTimedPart(const InverseCourse& course, int front);

}  // namespace hirei
