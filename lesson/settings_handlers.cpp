#include "lesson/settings_handlers.h"

#include "core/track.h"
#include "layout/layout.h"
#include "lesson/board_boxes.h"
#include "lesson/inverse_scene.h"
#include "lesson/moving.h"
#include "scene/beam.h"
#include "scene/board.h"
#include "scene/graph.h"
#include "scene/inverse_board.h"
#include "scene/inverse_graph.h"
#include "scene/inverse_track.h"
#include "scene/trains.h"

namespace hirei {

void Open(Lesson& lesson) {
    lesson.port.SetTitle(kWindowTitle);
    ResetScene(lesson);
}

void ResetScene(Lesson& lesson) {
    if (lesson.state.subject == Subject::Inverse) {
        InverseResetScene(lesson);
        return;
    }
    Port& port = lesson.port;
    PlaceTrains(port, lesson.state.frames, port.SelectedDirection());
    EraseBoard(port);
    lesson.state.cards.clear();
    port.SetClockText("");
    if (port.Ticked(Control::NumberLineBox)) DrawNumberLine(port);
    if (port.Ticked(Control::TableBox)) DrawTableFrame(port);
    RestartGraph(port, lesson.state.graph);
    LockStepButtons(port);
}

void Reset(Lesson& lesson) {
    if (lesson.state.subject == Subject::Inverse) ClearInverseRuns(lesson);
    ResetScene(lesson);
}

void ChooseDirection(Lesson& lesson, Direction direction) {
    Port& port = lesson.port;
    // The train that leaves the track loses its beam where it stands.
    port.SetDirectionLabel(DirectionCaption(direction));
    EraseBeam(port, Opposite(direction));
    ResetScene(lesson);
}

void SpeedPicked(Lesson& lesson) {
    // A 反比例 run keeps the speed it started with; a new one ends it.
    if (lesson.state.subject == Subject::Inverse && lesson.state.runs_moving > 0) lesson.state.stop_requested = true;
    ResetScene(lesson);
}

void DistancePicked(Lesson& lesson) {
    lesson.port.SetPointB(PointBX(Distance(lesson.port)));
    ClearInverseRuns(lesson);
    ResetScene(lesson);
}

void BoardBoxClicked(Lesson& lesson) {
    Port& port = lesson.port;
    LessonState& state = lesson.state;
    if (state.subject == Subject::Inverse) {
        // The erased table's times keep no cards.
        if (!port.Ticked(Control::TableBox)) {
            DropCards(port, state.cards, state.graph, CardRow::Time);
            DropCards(port, state.cards, state.graph, CardRow::OffColumnTime);
        }
        DrawInverseBoard(port, state.runs, state.cards, Distance(port));
        DrawLessonInverseGraph(lesson);
        return;
    }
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
    if (lesson.state.subject == Subject::Inverse) {
        ShowInverseGraphPane(port, lesson.state.runs, lesson.state.cards, Distance(port));
        return;
    }
    ShowGraphPane(port, lesson.state.graph);
    if (!AnyBoardBoxTicked(port)) LockStepButtons(port);
}

void ValuesBoxClicked(Lesson& lesson) {
    if (lesson.state.subject == Subject::Inverse) BoardBoxClicked(lesson);
}

void CurveBoxClicked(Lesson& lesson) { DrawLessonInverseGraph(lesson); }

void HideBoxClicked(Lesson& lesson) {
    if (lesson.port.Ticked(Control::HideBox)) return;
    LiftAllCards(lesson.port, lesson.state.cards, lesson.state.graph);
    ShowLiftedDots(lesson);
}

void Exit(Lesson& lesson) { lesson.port.EndProgram(); }

}  // namespace hirei
