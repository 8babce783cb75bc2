#pragma once

namespace hirei {
class LessonWindow;
}

namespace hirei::bench {

// The 反比例 lesson's runs at each speed of its list, Ａ to Ｂ 12 km, on the
// window switched to it: how long one of its minutes lasts against the one
// second it should, and its frame waits' errors. A short pass stops a run
// at 6 early.
void MeasureInversePace(LessonWindow& window, bool quick);

}  // namespace hirei::bench
