/*
 * Puts the scene back to its starting picture and answers the settings controls. Opening,
 * resetting, a new direction and a new speed all end in ResetScene, which works from what the port
 * reports as selected and ticked and is not given the lesson's state. A board box click redraws or
 * erases the two boards without moving the trains.
 */
#include "lesson/settings.h"

#include "core/track.h"
#include "layout/layout.h"
#include "scene/beam.h"
#include "scene/board.h"

namespace hirei {
namespace {

void LockStepButtons(Port& s) {
    s.SetEnabled(Control::StopButton, false);
    s.SetEnabled(Control::ForwardButton, false);
    s.SetEnabled(Control::BackButton, false);
}

}  // namespace

void Open(Lesson& lesson) {
    lesson.port.SetTitle(kWindowTitle);
    ResetScene(lesson.port);
}

void ResetScene(Port& s) {
    const Direction d = s.SelectedDirection();
    const Picture active = TrainOf(d);
    const Picture parked = TrainOf(Opposite(d));
    const bool east = d == Direction::East;
    EraseBeam(s, d);
    s.SetPictureLeft(active, east ? kEastStartX : kWestStartX);
    s.SetPictureTop(active, kTrainTop);
    DrawBeam(s, d);
    s.SetPictureLeft(parked, east ? kWestStartX : kEastStartX);
    s.SetPictureTop(parked, kParkedTop);
    EraseBoard(s);
    s.SetClockText("");
    if (s.Ticked(Control::NumberLineBox)) DrawNumberLine(s);
    if (s.Ticked(Control::TableBox)) DrawTableFrame(s);
    LockStepButtons(s);
}

void Reset(Lesson& lesson) { ResetScene(lesson.port); }

void ChooseDirection(Lesson& lesson, Direction direction) {
    Port& s = lesson.port;
    // The train that leaves the track loses its beam where it stands.
    s.SetDirectionLabel(DirectionCaption(direction));
    // The option has already changed by now, so ResetScene erases only the new train's beam; the
    // old one's has to go before ResetScene parks that train.
    EraseBeam(s, Opposite(direction));
    ResetScene(s);
}

void SpeedPicked(Lesson& lesson) { ResetScene(lesson.port); }

void BoardBoxClicked(Lesson& lesson) {
    Port& s = lesson.port;
    if (s.Ticked(Control::NumberLineBox)) {
        DrawNumberLine(s);
    } else {
        EraseNumberLine(s);
    }
    if (s.Ticked(Control::TableBox)) {
        DrawTableFrame(s);
    } else {
        EraseTable(s);
    }
    // With one box still ticked the step buttons keep the state they had.
    if (!s.Ticked(Control::NumberLineBox) && !s.Ticked(Control::TableBox)) LockStepButtons(s);
}

void Exit(Lesson& lesson) { lesson.port.EndProgram(); }

}  // namespace hirei
