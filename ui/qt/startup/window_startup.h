#pragma once

namespace hirei {

class LessonWindow;

// Start-up of the window: the lesson opens (title and scene reset), then
// the window is shown at its place, or in full screen, with the focus on
// the first control in tab order.
void ShowLessonWindow(LessonWindow& window, bool full_screen = false);

}  // namespace hirei
