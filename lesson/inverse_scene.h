#pragma once

#include "lesson/lesson.h"

namespace hirei {

// The 反比例 lesson's readings of its controls and its reset.

// x: the speed box's speed, negative westbound. A negative speed typed
// runs the other way, so 東へ at -2 is 西へ at 2.
double SignedSpeed(const Port& port);
// d: the distance box's km from Ａ to Ｂ.
double Distance(const Port& port);
// The train that x moves at its start, the board and the graph drawn with
// the runs gathered so far, the step buttons locked.
void InverseResetScene(Lesson& lesson);
// Forgets the runs with the cards over their times, and unticks the curve.
void ClearInverseRuns(Lesson& lesson);
// The graph drawn with the runs gathered, leaving out the dots of covered
// times.
void DrawLessonInverseGraph(Lesson& lesson);
// After cards were lifted: the 反比例 graph draws its dots from the runs, so
// it is drawn again; the 比例 graph's dots were shown by the lift.
void ShowLiftedDots(Lesson& lesson);

}  // namespace hirei
