#pragma once

namespace hirei {

// The plane shows this many grid steps on each side of the origin, on both
// axes: minutes -6 to 6 across, six steps of the y scale up and down.
inline constexpr int kGraphSteps = 6;
// The largest y step: six of the next one up, 5 x 10^307, overflow a double.
inline constexpr double kLargestGraphStep = 2e307;

// The smallest step of 1, 2 or 5 x 10^n km whose six steps reach at least
// reach km, so that a value of that size fits on the plane. Nothing to
// reach (0, or not a number) gets the step 1; beyond six of the largest
// step, the largest.
double GraphStep(double reach);

// The step for a speed: six steps reach 6 |a|, the distance at the plane's
// last minute in either direction. A negative speed gets the step of its
// size, and 0 the step of the speed 1, so that its points lie on the x axis
// of a plane labelled like the usual ones.
double GraphStepForSpeed(double speed);

}  // namespace hirei
