#include "lesson/inverse.h"

#include "core/track.h"
#include "lesson/inverse_run.h"
#include "lesson/moving.h"
#include "lesson/read_controls.h"
#include "scene/beam.h"
#include "scene/inverse_board.h"
#include "scene/inverse_graph.h"
#include "scene/inverse_track.h"
#include "scene/trains.h"

namespace hirei {

void InverseRules::Enter(Lesson& lesson) {
    distance_ = ReadDistance(lesson.port);
    lesson.port.SetPointB(PointBX(distance_));
}

void InverseRules::ResetScene(Lesson& lesson) {
    Port& port = lesson.port;
    const double x = SignedSpeed(ReadSpeed(port), lesson.state.direction);
    const Direction travel = TravelOf(x, lesson.state.direction);
    // A typed speed of the other sign may have moved the other train.
    EraseBeam(port, Opposite(travel));
    PlaceTrains(port, lesson.state.frames, travel, FrameWaitMs(ReadSpeed(port)));
    lesson.state.train_x = static_cast<std::int16_t>(travel == Direction::East ? kEastStartX : kWestStartX);
    port.SetClockText("");
    DrawInverseBoard(port, runs_, cards(), lesson.state.boxes, distance_);
    DrawGraph(lesson);
    LockStepButtons(port);
}

void InverseRules::Reset(Lesson& lesson) {
    ClearRuns(lesson);
    ResetScene(lesson);
}

void InverseRules::Start(Lesson& lesson) {
    if (SignedSpeed(ReadSpeed(lesson.port), lesson.state.direction) == 0) {
        ResetScene(lesson);
        return;
    }
    InverseStart(lesson, runs_, cards(), distance_);
}

void InverseRules::Step(Lesson& lesson, bool forward) { InverseStep(lesson, runs_, cards(), distance_, forward); }

void InverseRules::SpeedPicked(Lesson& lesson) {
    // A run keeps the speed it started with; a new one ends it.
    if (lesson.state.runs_moving > 0) lesson.state.stop_requested = true;
    ResetScene(lesson);
}

void InverseRules::DistancePicked(Lesson& lesson) {
    distance_ = ReadDistance(lesson.port);
    lesson.port.SetPointB(PointBX(distance_));
    ClearRuns(lesson);
    ResetScene(lesson);
}

void InverseRules::BoardBoxClicked(Lesson& lesson) {
    // The erased table's times keep no cards.
    if (!lesson.state.boxes.table) {
        DropCards(cards(), CardRow::Time);
        DropCards(cards(), CardRow::OffColumnTime);
    }
    DrawInverseBoard(lesson.port, runs_, cards(), lesson.state.boxes, distance_);
    DrawGraph(lesson);
}

// The number line shows or drops its km at once.
void InverseRules::ValuesBoxClicked(Lesson& lesson) { BoardBoxClicked(lesson); }

void InverseRules::GraphBoxClicked(Lesson& lesson) {
    ShowInverseGraphPane(lesson.port, runs_, cards(), lesson.state.boxes, distance_);
}

void InverseRules::CurveBoxClicked(Lesson& lesson) { DrawGraph(lesson); }

// The graph draws its dots from the runs, so it is drawn again.
void InverseRules::Uncovered(Lesson& lesson, std::span<const double>) { DrawGraph(lesson); }

void InverseRules::ClearRuns(Lesson& lesson) {
    runs_ = InverseRuns{};
    cards().clear();
    lesson.port.SetCheckValue(Control::CurveBox, 0);
    lesson.state.boxes.curve = false;
}

void InverseRules::DrawGraph(Lesson& lesson) {
    DrawInverseGraph(lesson.port, runs_, cards(), lesson.state.boxes, distance_);
}

std::unique_ptr<SubjectRules> MakeInverseRules() { return std::make_unique<InverseRules>(); }

}  // namespace hirei
