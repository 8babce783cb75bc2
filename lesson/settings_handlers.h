#pragma once

#include "lesson/lesson.h"

namespace hirei {

// One handler for each control, for whichever lesson is chosen: those the
// lessons share, and those that pass the control on to the chosen lesson's
// rules (lesson/subject_rules.h).

// The window opens: the title, then the controls read and a reset scene.
void Open(Lesson& lesson);
// Reads what the lesson keeps of its controls: the direction, the boxes and
// the chosen lesson's own, such as the distance.
void ReadControls(Lesson& lesson);
// 初期設定.
void Reset(Lesson& lesson);
// The scene as the settings ask, the records kept.
void ResetScene(Lesson& lesson);
void Start(Lesson& lesson);
void StepForward(Lesson& lesson);
void StepBack(Lesson& lesson);
void SpeedPicked(Lesson& lesson);
void DistancePicked(Lesson& lesson);
// The box clicked has taken its new tick: the lesson reads the boxes again,
// then applies the change.
void BoxClicked(Lesson& lesson, Control box);
// A direction's option became selected.
void ChooseDirection(Lesson& lesson, Direction direction);
// A lesson's option became selected: its elements and speed list come,
// and it starts afresh as after the reset button, with nothing of the
// lesson before. While a run or a step moves the train the lesson stays,
// and so does its option; while another handler is under way (a reset's
// frame) the switch waits until that handler has returned.
void ChooseSubject(Lesson& lesson, Subject subject);
// Carries out a switch that waited, once the handler that runs now is the
// only one.
void ChooseAskedSubject(Lesson& lesson);
// ストップ: asks a running board run to end and unlocks the step buttons.
void Stop(Lesson& lesson);
void Exit(Lesson& lesson);

}  // namespace hirei
