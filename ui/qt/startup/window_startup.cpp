/*
 * Opens the lesson and applies the setup before the window is shown, so it first appears in its
 * final state. Problems in the setup are printed and do not stop the start. The focus is set last.
 */
#include "ui/qt/startup/window_startup.h"

#include <cstdio>

#include "lesson/lesson_setup.h"
#include "lesson/settings_handlers.h"
#include "ui/qt/window/lesson_window.h"

namespace hirei {

void ShowLessonWindow(LessonWindow& window, bool full_screen, const std::optional<std::string>& setup) {
    Open(window.lesson());
    if (setup) {
        for (const std::string& problem : ApplySetupText(window.lesson(), *setup)) {
            std::fprintf(stderr, "hirei: %s\n", problem.c_str());
        }
    }
    if (full_screen) {
        window.SetFullScreen(true);
    } else {
        window.show();
    }
    window.controls().control(Control::ResetButton)->setFocus(Qt::OtherFocusReason);
}

}  // namespace hirei
