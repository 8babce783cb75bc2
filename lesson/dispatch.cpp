#include "lesson/dispatch.h"

#include "layout/layout.h"
#include "lesson/settings_handlers.h"
#include "lesson/start_run.h"
#include "lesson/steps.h"

namespace hirei {

bool Dispatch(Lesson& lesson, Control control) {
    // A key, or an event queued before the control was disabled, must not
    // reach a handler that the control's state now forbids.
    if (!lesson.port.IsEnabled(control)) return false;
    LessonState& state = lesson.state;
    if (++state.handlers_running >= kDeepestNesting && !state.input_held) {
        state.input_held = true;
        lesson.port.HoldInput(true);
    }
    switch (control) {
        case Control::ResetButton: Reset(lesson); break;
        case Control::StartButton: Start(lesson); break;
        case Control::StopButton: Stop(lesson); break;
        case Control::ForwardButton: StepForward(lesson); break;
        case Control::BackButton: StepBack(lesson); break;
        case Control::ExitButton: Exit(lesson); break;
        case Control::EastOption: ChooseDirection(lesson, Direction::East); break;
        case Control::WestOption: ChooseDirection(lesson, Direction::West); break;
        case Control::NumberLineBox:
        case Control::TableBox: BoardBoxClicked(lesson); break;
        case Control::GraphBox: GraphBoxClicked(lesson); break;
        case Control::HideBox: HideBoxClicked(lesson); break;
        case Control::SpeedBox: SpeedPicked(lesson); break;
        case Control::ValuesBox:
        case Control::ClockBox: break;
    }
    // Letting input in only at half the depth lets the held clicks nest a
    // few hundred at a time, rather than one for each handler that ends.
    if (--state.handlers_running <= kDeepestNesting / 2 && state.input_held) {
        state.input_held = false;
        lesson.port.HoldInput(false);
    }
    return true;
}

bool DispatchStageClick(Lesson& lesson, float x, float y) {
    return LiftCardAt(lesson.port, lesson.state.cards, lesson.state.graph, x, y);
}

bool LiftNextCard(Lesson& lesson) { return LiftNextCard(lesson.port, lesson.state.cards, lesson.state.graph); }

bool PressControl(Lesson& lesson, Control button) {
    if (!lesson.port.IsEnabled(button)) return false;
    lesson.port.SetFocus(button);
    if (ElementOf(button).kind == ElementKind::CheckBox) {
        lesson.port.SetCheckValue(button, lesson.port.Ticked(button) ? 0 : 1);
    }
    return Dispatch(lesson, button);
}

}  // namespace hirei
