#include "lesson/settings_handlers.h"

#include "core/track.h"
#include "layout/layout.h"
#include "lesson/moving.h"
#include "lesson/predictions.h"
#include "lesson/read_controls.h"
#include "lesson/running_handler.h"
#include "lesson/subject_rules.h"
#include "lesson/subjects.h"
#include "scene/beam.h"

namespace hirei {
namespace {

// What a handler that starts something reads of the boxes: they may have
// changed since the last click on one of them.
void ReadBoxesAgain(Lesson& lesson) { lesson.state.boxes = ReadBoxes(lesson.port); }

// かくす: values written from now on go under cards while it is ticked;
// unticked, every card lifts.
void HideBoxClicked(Lesson& lesson) {
    if (!lesson.state.boxes.hide) LiftAllCards(lesson.port, lesson.rules->cards());
    lesson.rules->HideBoxClicked(lesson);
}

}  // namespace

void Open(Lesson& lesson) {
    // The reset's frame lets clicks in, nested inside it as inside a handler.
    const RunningHandler running(lesson);
    lesson.port.SetTitle(kWindowTitle);
    ReadControls(lesson);
    lesson.rules->ResetScene(lesson);
    ChooseAskedSubject(lesson);
    ShowPredictions(lesson);
}

void ReadControls(Lesson& lesson) {
    lesson.state.direction = lesson.port.SelectedDirection();
    lesson.state.boxes = ReadBoxes(lesson.port);
    lesson.rules->Enter(lesson);
}

void Reset(Lesson& lesson) {
    ReadBoxesAgain(lesson);
    lesson.rules->Reset(lesson);
}

void ResetScene(Lesson& lesson) {
    ReadBoxesAgain(lesson);
    lesson.rules->ResetScene(lesson);
}

void Start(Lesson& lesson) {
    ReadBoxesAgain(lesson);
    lesson.rules->Start(lesson);
}

void StepForward(Lesson& lesson) {
    ReadBoxesAgain(lesson);
    lesson.rules->Step(lesson, true);
}

void StepBack(Lesson& lesson) {
    ReadBoxesAgain(lesson);
    lesson.rules->Step(lesson, false);
}

void SpeedPicked(Lesson& lesson) {
    ReadBoxesAgain(lesson);
    lesson.rules->SpeedPicked(lesson);
}

void DistancePicked(Lesson& lesson) {
    ReadBoxesAgain(lesson);
    lesson.rules->DistancePicked(lesson);
}

void BoxClicked(Lesson& lesson, Control box) {
    ReadBoxesAgain(lesson);
    SubjectRules& rules = *lesson.rules;
    switch (box) {
        case Control::NumberLineBox:
        case Control::TableBox: rules.BoardBoxClicked(lesson); break;
        case Control::ValuesBox: rules.ValuesBoxClicked(lesson); break;
        case Control::GraphBox: rules.GraphBoxClicked(lesson); break;
        case Control::CurveBox: rules.CurveBoxClicked(lesson); break;
        case Control::HideBox: HideBoxClicked(lesson); break;
        default: break;
    }
}

void ChooseDirection(Lesson& lesson, Direction direction) {
    Port& port = lesson.port;
    lesson.state.direction = direction;
    ReadBoxesAgain(lesson);
    // The train that leaves the track loses its beam where it stands.
    port.SetDirectionLabel(DirectionCaption(direction));
    EraseBeam(port, Opposite(direction));
    lesson.rules->ResetScene(lesson);
}

void ChooseSubject(Lesson& lesson, Subject subject) {
    Port& port = lesson.port;
    if (TrainMoving(lesson.state)) {
        lesson.state.subject_asked.reset();
        port.SetCheckValue(RowOf(lesson.subject).option, 1);
        return;
    }
    // Another handler is waiting inside the old lesson's rules, which must
    // outlive it: the switch comes when it has returned.
    if (lesson.state.handlers_running > 1) {
        lesson.state.subject_asked = subject;
        return;
    }
    lesson.state.subject_asked.reset();
    const SubjectRow& row = RowOf(subject);
    // A key chooses the option as a click would.
    port.SetCheckValue(row.option, 1);
    lesson.subject = subject;
    // The input of a prediction goes with the old lesson's cards.
    DropPredictionInput(lesson);
    lesson.rules = row.make();
    // Either lesson may have left either train's beam lit.
    EraseBeam(port, Direction::East);
    EraseBeam(port, Direction::West);
    port.ShowSubject(subject);
    port.SetSpeedItems(row.speed_items(), row.initial_speed_item);
    lesson.rules->Enter(lesson);
    lesson.rules->Reset(lesson);
}

void ChooseAskedSubject(Lesson& lesson) {
    if (lesson.state.handlers_running == 1 && lesson.state.subject_asked) {
        ChooseSubject(lesson, *lesson.state.subject_asked);
    }
}

void Stop(Lesson& lesson) {
    lesson.port.SetEnabled(Control::ForwardButton, true);
    lesson.port.SetEnabled(Control::BackButton, true);
    lesson.state.stop_requested = true;
}

void Exit(Lesson& lesson) { lesson.port.EndProgram(); }

}  // namespace hirei
