#pragma once

#include <optional>
#include <string>

namespace hirei {

class LessonWindow;

// Start-up of the window: the lesson opens (title and scene reset) and
// takes the setup given, each of its problems a line "hirei: ..." on
// standard error; then the window is shown at its place, or in full screen,
// with the focus on the first control in tab order.
void ShowLessonWindow(LessonWindow& window, bool full_screen = false,
                      const std::optional<std::string>& setup = std::nullopt);

}  // namespace hirei
