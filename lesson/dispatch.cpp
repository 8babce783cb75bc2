#include "lesson/dispatch.h"

#include "layout/layout.h"
#include "lesson/inverse_run.h"
#include "lesson/inverse_scene.h"
#include "lesson/settings_handlers.h"
#include "lesson/start_run.h"
#include "lesson/steps.h"
#include "lesson/subject.h"

namespace hirei {
namespace {

// Counts a handler as running for as long as it lives, however it leaves,
// and holds the user's input while the handlers nest too deep.
class RunningHandler {
public:
    explicit RunningHandler(Lesson& lesson) : lesson_(lesson) {
        LessonState& state = lesson_.state;
        if (++state.handlers_running >= kDeepestNesting && !state.input_held) {
            state.input_held = true;
            lesson_.port.HoldInput(true);
        }
    }
    // Letting input in only at half the depth lets the held clicks nest a
    // few hundred at a time, rather than one for each handler that ends.
    ~RunningHandler() {
        LessonState& state = lesson_.state;
        if (--state.handlers_running <= kDeepestNesting / 2 && state.input_held) {
            state.input_held = false;
            lesson_.port.HoldInput(false);
        }
    }
    RunningHandler(const RunningHandler&) = delete;
    RunningHandler& operator=(const RunningHandler&) = delete;

private:
    Lesson& lesson_;
};

}  // namespace

bool Dispatch(Lesson& lesson, Control control) {
    // A key, or an event queued before the control was disabled, must not
    // reach a handler that the control's state now forbids.
    if (!lesson.port.IsEnabled(control)) return false;
    const RunningHandler running(lesson);
    const bool inverse = lesson.state.subject == Subject::Inverse;
    switch (control) {
        case Control::ResetButton: Reset(lesson); break;
        case Control::StartButton: inverse ? InverseStart(lesson) : Start(lesson); break;
        case Control::StopButton: Stop(lesson); break;
        case Control::ForwardButton: inverse ? InverseStep(lesson, true) : StepForward(lesson); break;
        case Control::BackButton: inverse ? InverseStep(lesson, false) : StepBack(lesson); break;
        case Control::ExitButton: Exit(lesson); break;
        case Control::EastOption: ChooseDirection(lesson, Direction::East); break;
        case Control::WestOption: ChooseDirection(lesson, Direction::West); break;
        case Control::NumberLineBox:
        case Control::TableBox: BoardBoxClicked(lesson); break;
        case Control::GraphBox: GraphBoxClicked(lesson); break;
        case Control::HideBox: HideBoxClicked(lesson); break;
        case Control::SpeedBox: SpeedPicked(lesson); break;
        case Control::ValuesBox: ValuesBoxClicked(lesson); break;
        case Control::ProportionOption: ChooseSubject(lesson, Subject::Proportion); break;
        case Control::InverseOption: ChooseSubject(lesson, Subject::Inverse); break;
        case Control::DistanceBox: DistancePicked(lesson); break;
        case Control::CurveBox: CurveBoxClicked(lesson); break;
        case Control::ClockBox: break;
    }
    return true;
}

bool DispatchStageClick(Lesson& lesson, float x, float y) {
    const bool lifted = LiftCardAt(lesson.port, lesson.state.cards, lesson.state.graph, x, y);
    if (lifted) ShowLiftedDots(lesson);
    return lifted;
}

bool LiftNextCard(Lesson& lesson) {
    const bool lifted = LiftNextCard(lesson.port, lesson.state.cards, lesson.state.graph);
    if (lifted) ShowLiftedDots(lesson);
    return lifted;
}

bool PressControl(Lesson& lesson, Control button) {
    // The lessons' key chooses the lesson not chosen.
    if (button == Control::ProportionOption || button == Control::InverseOption) button = OtherSubjectOption(lesson);
    if (!lesson.port.IsEnabled(button)) return false;
    lesson.port.SetFocus(button);
    if (ElementOf(button).kind == ElementKind::CheckBox) {
        lesson.port.SetCheckValue(button, lesson.port.Ticked(button) ? 0 : 1);
    }
    return Dispatch(lesson, button);
}

}  // namespace hirei
