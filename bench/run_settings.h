#pragma once

#include <string>

namespace hirei {
class LessonWindow;
}

namespace hirei::bench {

// Ticks 数直線, 表 and 数値 on the window's own boxes, each followed by the
// handler a click would run, so the board shows what a user would see.
void TickAllBoxes(LessonWindow& window);

// Ticks or unticks グラフ as a click would: the graph pane opens beside the
// stage or closes.
void ShowGraph(LessonWindow& window, bool shown);

// Ticks or unticks かくす as a click would: unticked, every card is lifted.
void HideValues(LessonWindow& window, bool hidden);

// Types a speed into the speed box: the next frame paces by it.
void TypeSpeed(LessonWindow& window, const std::string& text);

}  // namespace hirei::bench
