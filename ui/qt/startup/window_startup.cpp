/*
 * Opens the lesson before the window first appears, then gives the reset button the focus once the
 * window is up.
 */
#include "ui/qt/startup/window_startup.h"

#include "lesson/settings_handlers.h"
#include "ui/qt/window/lesson_window.h"

namespace hirei {

void ShowLessonWindow(LessonWindow& window, bool full_screen) {
    Open(window.lesson());
    if (full_screen) {
        window.SetFullScreen(true);
    } else {
        window.show();
    }
    window.controls().control(Control::ResetButton)->setFocus(Qt::OtherFocusReason);
}

}  // namespace hirei
