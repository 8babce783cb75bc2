/*
 * Opens the lesson first, shows the window either normally or in full screen, and only then
 * focuses the reset button.
 */
#include "ui/qt/window_startup.h"

#include "lesson/settings.h"
#include "ui/qt/lesson_window.h"

namespace hirei {

void ShowLessonWindow(LessonWindow& window, bool fullScreen) {
    Open(window.lesson());
    if (fullScreen) {
        window.SetFullScreen(true);
    } else {
        window.show();
    }
    window.controls().control(Control::ResetButton)->setFocus(Qt::OtherFocusReason);
}

}  // namespace hirei
