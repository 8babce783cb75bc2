#pragma once

#include "lesson/lesson.h"

namespace hirei {

// The option of a lesson.
Control OptionOf(Subject subject);
// A lesson's option became selected: its elements and speed list come,
// and it starts afresh as after the reset button. While a run or a step
// moves the train the lesson stays, and so does its option.
void ChooseSubject(Lesson& lesson, Subject subject);
// The lesson's key presses the option of the lesson not chosen.
Control OtherSubjectOption(const Lesson& lesson);

}  // namespace hirei
