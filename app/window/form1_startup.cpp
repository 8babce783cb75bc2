/*
 * Resets the scene before showing the window, so the first paint already has it.
 */
#include "app/window/form1_startup.h"

#include "app/event_handlers.h"
#include "app/window/form1.h"

namespace hirei {

void OpenForm1(Form1& form) {
    FormLoad(form.surface());
    form.show();
    form.widgets().control(Control::Command1)->setFocus(Qt::OtherFocusReason);
}

}  // namespace hirei
