/*
 * Keeps a flag per control in the lesson's state, indexed by the control's enum value, which
 * unlocking consults before enabling anything.
 */
#include "lesson/fixed_controls.h"

namespace hirei {

void FixControls(Lesson& lesson, std::span<const Control> controls) {
    for (const Control c : controls) {
        lesson.state.fixed[static_cast<std::size_t>(c)] = true;
        lesson.port.SetEnabled(c, false);
    }
}

void Unlock(Lesson& lesson, Control control) {
    if (!lesson.state.fixed[static_cast<std::size_t>(control)]) lesson.port.SetEnabled(control, true);
}

}  // namespace hirei
