#include "scene/inverse_track.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/track.h"
#include "scene/frame_wait.h"

namespace hirei {
namespace {

constexpr double kInitialDistance = 12;
// Places beyond this many pixels from Ａ stay out of 16-bit train positions
// with room for the picture's width.
constexpr double kFarthestPlace = 30000;
constexpr double kMsPerMinute = 1000;

// Pixels a minute, signed as x: computed in one order so that whole
// products stay exact.
double PixelsAtMinute(double k, double x, double d) { return k * x * kPixelsToB / std::fabs(d); }

}  // namespace

double UsableDistance(double d) {
    if (d == 0 || !(std::fabs(d) <= 1e12)) return kInitialDistance;
    return d;
}

int PointBX(double d) { return d < 0 ? kPointA - kPixelsToB : kPointA + kPixelsToB; }

double KmPixel(double km, double d) { return kPointA + km * kPixelsToB / std::fabs(d); }

Direction TravelOf(double x, Direction selected) {
    if (x > 0) return Direction::East;
    if (x < 0) return Direction::West;
    return selected;
}

double MinutesFromA(int front, double x, double d) { return (front - kPointA) * std::fabs(d) / (x * kPixelsToB); }

std::optional<int> FrontAtMinute(double k, double x, double d) {
    const double offset = PixelsAtMinute(k, x, d);
    if (!(std::fabs(offset) <= kFarthestPlace)) return std::nullopt;
    const double whole = x > 0 ? std::ceil(offset) : std::floor(offset);
    return kPointA + static_cast<int>(whole);
}

double InverseFrameMs(double x, double d) {
    const double ms = kMsPerMinute / std::fabs(PixelsAtMinute(1, x, d));
    if (!(ms >= 1)) return 1;
    return std::min(ms, static_cast<double>(kLongestFrameWaitMs));
}

InverseCourse CourseOf(double x, double d) {
    const bool east = x > 0;
    // Pixels counted along the direction of travel.
    const auto along = [east](int front) { return east ? front : -front; };
    const int start = east ? kEastStartX + kTrainWidth : kWestStartX;
    const int gone = east ? kEastGoneX + kTrainWidth : kWestGoneX;
    const double y = d / x;
    const std::optional<int> lead_end = FrontAtMinute(FloorWhole(std::min(0.0, y)) - 1, x, d);
    const int timed_from = lead_end && along(*lead_end) > along(start) ? *lead_end : start;
    return {start, timed_from, y > 0 ? PointBX(d) : kPointA, gone};
}

bool InTimedPart(const InverseCourse& course, int front) {
    const int low = std::min(course.timed_from, course.timed_to);
    const int high = std::max(course.timed_from, course.timed_to);
    // The frame on the later of Ａ and Ｂ paces the train's leaving.
    return front >= low && front <= high && front != course.timed_to;
}

}  // namespace hirei
