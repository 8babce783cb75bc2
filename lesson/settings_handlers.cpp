#include "lesson/settings_handlers.h"

#include "core/track.h"
#include "layout/layout.h"
#include "lesson/board_boxes.h"
#include "scene/beam.h"
#include "scene/board.h"
#include "scene/graph.h"

namespace hirei {
namespace {

void LockStepButtons(Port& port) {
    port.SetEnabled(Control::StopButton, false);
    port.SetEnabled(Control::ForwardButton, false);
    port.SetEnabled(Control::BackButton, false);
}

}  // namespace

void Open(Lesson& lesson) {
    lesson.port.SetTitle(kWindowTitle);
    ResetScene(lesson);
}

void ResetScene(Lesson& lesson) {
    Port& port = lesson.port;
    const Direction d = port.SelectedDirection();
    const Picture active = TrainOf(d);
    const Picture parked = TrainOf(Opposite(d));
    const bool east = d == Direction::East;
    EraseBeam(port, d);
    port.SetPictureLeft(active, east ? kEastStartX : kWestStartX);
    port.SetPictureTop(active, kTrainTop);
    DrawBeam(port, lesson.state.frames, d);
    port.SetPictureLeft(parked, east ? kWestStartX : kEastStartX);
    port.SetPictureTop(parked, kParkedTop);
    EraseBoard(port);
    lesson.state.cards.clear();
    port.SetClockText("");
    if (port.Ticked(Control::NumberLineBox)) DrawNumberLine(port);
    if (port.Ticked(Control::TableBox)) DrawTableFrame(port);
    RestartGraph(port, lesson.state.graph);
    LockStepButtons(port);
}

void Reset(Lesson& lesson) { ResetScene(lesson); }

void ChooseDirection(Lesson& lesson, Direction direction) {
    Port& port = lesson.port;
    // The train that leaves the track loses its beam where it stands.
    port.SetDirectionLabel(DirectionCaption(direction));
    EraseBeam(port, Opposite(direction));
    ResetScene(lesson);
}

void SpeedPicked(Lesson& lesson) { ResetScene(lesson); }

void BoardBoxClicked(Lesson& lesson) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    if (port.Ticked(Control::NumberLineBox)) {
        DrawNumberLine(port);
    } else {
        EraseNumberLine(port);
        DropCards(port, state.cards, state.graph, CardRow::Km);
    }
    if (port.Ticked(Control::TableBox)) {
        DrawTableFrame(port);
    } else {
        EraseTable(port);
        DropCards(port, state.cards, state.graph, CardRow::Distance);
    }
    if (!AnyBoardBoxTicked(port)) LockStepButtons(port);
}

void GraphBoxClicked(Lesson& lesson) {
    Port& port = lesson.port;
    ShowGraphPane(port, lesson.state.graph);
    if (!AnyBoardBoxTicked(port)) LockStepButtons(port);
}

void HideBoxClicked(Lesson& lesson) {
    if (!lesson.port.Ticked(Control::HideBox)) LiftAllCards(lesson.port, lesson.state.cards, lesson.state.graph);
}

void Exit(Lesson& lesson) { lesson.port.EndProgram(); }

}  // namespace hirei
