/*
 * Switches between the two lessons and ties each to its option. While a run or a step moves the
 * train, the switch is refused and the current lesson's option is checked again. Otherwise the
 * subject, its elements and its speed list are set first, so that they are in place when the
 * closing Reset runs.
 */
#include "lesson/subject.h"

#include "layout/layout.h"
#include "lesson/inverse_scene.h"
#include "lesson/settings_handlers.h"
#include "scene/beam.h"
#include "scene/inverse_track.h"

namespace hirei {

Control OptionOf(Subject subject) {
    return subject == Subject::Inverse ? Control::InverseOption : Control::ProportionOption;
}

void ChooseSubject(Lesson& lesson, Subject subject) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    const bool moving = state.runs_moving > 0 || state.forward_steps_moving > 0 || state.back_steps_moving > 0;
    if (moving) {
        port.SetCheckValue(OptionOf(state.subject), 1);
        return;
    }
    // A key chooses the option as a click would.
    port.SetCheckValue(OptionOf(subject), 1);
    state.subject = subject;
    // Either lesson may have left either train's beam lit.
    EraseBeam(port, Direction::East);
    EraseBeam(port, Direction::West);
    port.ShowSubject(subject);
    if (subject == Subject::Inverse) {
        port.SetSpeedItems(InverseSpeedItems(), kInitialInverseSpeedItem);
        port.SetPointB(PointBX(Distance(port)));
    } else {
        port.SetSpeedItems(SpeedItems(), kInitialSpeedItem);
    }
    // Done on a switch in either direction, so no inverse runs carry over.
    ClearInverseRuns(lesson);
    Reset(lesson);
}

Control OtherSubjectOption(const Lesson& lesson) {
    return OptionOf(lesson.state.subject == Subject::Inverse ? Subject::Proportion : Subject::Inverse);
}

}  // namespace hirei
