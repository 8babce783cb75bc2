#include "lesson/dispatch.h"

#include <optional>
#include <vector>

#include "layout/layout.h"
#include "lesson/lesson_setup.h"
#include "lesson/predictions.h"
#include "lesson/running_handler.h"
#include "lesson/settings_handlers.h"
#include "lesson/subject_rules.h"
#include "lesson/subjects.h"

namespace hirei {
namespace {

bool MovesTheTrain(Control control) {
    return control == Control::StartButton || control == Control::ForwardButton || control == Control::BackButton;
}

// A switch of lesson waits for the run or the step under way
// (ChooseSubject), so the lessons' options are locked, and look it, while
// one moves the train. Returns the options it locked, for UnlockOptions:
// those a handler further out has locked stay locked until it ends.
std::vector<Control> LockOptions(Port& port) {
    std::vector<Control> locked;
    for (const SubjectRow& row : Subjects()) {
        if (!port.IsEnabled(row.option)) continue;
        port.SetEnabled(row.option, false);
        locked.push_back(row.option);
    }
    return locked;
}

void UnlockOptions(Port& port, const std::vector<Control>& locked) {
    for (Control option : locked) port.SetEnabled(option, true);
}

}  // namespace

bool Dispatch(Lesson& lesson, Control control) {
    // A key, or an event queued before the control was disabled, must not
    // reach a handler that the control's state now forbids; a list that
    // took the pick before it was reported shows the lesson's value again.
    if (!lesson.port.IsEnabled(control)) {
        if (control == Control::DistanceBox) lesson.rules->ShowHeldPicks(lesson);
        return false;
    }
    const RunningHandler running(lesson);
    const std::vector<Control> locked = MovesTheTrain(control) ? LockOptions(lesson.port) : std::vector<Control>{};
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
        case Control::TableBox:
        case Control::ValuesBox:
        case Control::GraphBox:
        case Control::CurveBox:
        case Control::CompareBox:
        case Control::HideBox:
        case Control::PredictBox: BoxClicked(lesson, control); break;
        case Control::SpeedBox: SpeedPicked(lesson); break;
        case Control::DistanceBox: DistancePicked(lesson); break;
        case Control::ProportionOption:
        case Control::InverseOption: ChooseSubject(lesson, RowOfOption(control)->subject); break;
        case Control::CheckButton: CheckAllPredictions(lesson); break;
        case Control::ShareButton: Share(lesson); break;
        case Control::ClockBox: break;
    }
    UnlockOptions(lesson.port, locked);
    ChooseAskedSubject(lesson);
    ShowPredictions(lesson);
    return true;
}

bool DispatchStageClick(Lesson& lesson, float x, float y, float reach) { return PressCard(lesson, x, y, reach); }

bool LiftNextCard(Lesson& lesson) { return RevealNext(lesson); }

bool DispatchPrediction(Lesson& lesson, std::string_view text) { return KeepPrediction(lesson, text); }

bool DispatchPredictionCancelled(Lesson& lesson) { return DropPredictionInput(lesson); }

bool PressControl(Lesson& lesson, Control button) {
    // The lessons' key chooses the lesson after the one chosen.
    if (RowOfOption(button)) button = NextRow(lesson.subject).option;
    // A key does only what a click could: a hidden control takes none.
    if (!lesson.port.IsEnabled(button) || !lesson.port.IsShown(button)) return false;
    lesson.port.SetFocus(button);
    if (ElementOf(button).kind == ElementKind::CheckBox) {
        lesson.port.SetCheckValue(button, lesson.port.Ticked(button) ? 0 : 1);
    }
    return Dispatch(lesson, button);
}

}  // namespace hirei
