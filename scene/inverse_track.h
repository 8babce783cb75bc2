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

// x: the speed as typed, negative westbound. A negative speed typed runs
// the other way, so 東へ at -2 is 西へ at 2.
double SignedSpeed(double speed, Direction selected);
// The direction a train of signed speed x runs in; one with x of 0 stands.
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

}  // namespace hirei
