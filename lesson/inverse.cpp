#include "lesson/inverse.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/track.h"
#include "layout/layout.h"
#include "lesson/fixed_controls.h"
#include "lesson/moving.h"
#include "lesson/read_controls.h"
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
    SettleSpeedSign(lesson, listed_);
    const Direction travel = lesson.state.direction;
    PlaceTrains(port, lesson.state.frames, travel, FrameWaitMs(std::fabs(ReadSpeed(port))));
    lesson.state.train_x = static_cast<std::int16_t>(travel == Direction::East ? kEastStartX : kWestStartX);
    port.SetClockText("");
    clock_at_b_.reset();
    DrawInverseBoard(port, runs_, cards(), lesson.state.boxes, distance_);
    DrawGraph(lesson);
    KeepCurveBoxHonest(lesson);
    LockStepButtons(port);
}

void InverseRules::Reset(Lesson& lesson) {
    ClearRuns(lesson);
    ResetScene(lesson);
}

void InverseRules::Start(Lesson& lesson) {
    // A number of the other sign turns the train round first.
    if (SettleSpeedSign(lesson, listed_) || ReadSpeed(lesson.port) == 0) ResetScene(lesson);
    if (ReadSpeed(lesson.port) == 0) return;
    // The note of the last run without a column goes with that run, before
    // the lifted cards go down again.
    runs_.off_column.reset();
    DrawOffColumn(lesson.port, runs_, cards(), lesson.state.boxes, distance_);
    CoverLiftedCards(lesson.port, cards(), lesson.state.boxes.hide);
    DrawGraph(lesson);
    InverseStart(lesson, Records());
    // The run's end has unlocked the curve's box.
    KeepCurveBoxHonest(lesson);
}

void InverseRules::Step(Lesson& lesson, bool forward) {
    // A number of the other sign turns the train round, back to its start.
    if (SettleSpeedSign(lesson, listed_)) {
        ResetScene(lesson);
        return;
    }
    InverseStep(lesson, Records(), forward);
}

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
    // The erased table's times keep no cards; the graph keeps those they
    // covered hidden until they are shown.
    if (!lesson.state.boxes.table) {
        DropCards(cards(), CardRow::Time);
        DropCards(cards(), CardRow::OffColumnTime);
    }
    DrawInverseBoard(lesson.port, runs_, cards(), lesson.state.boxes, distance_);
    DrawGraph(lesson);
    ShowClockAtB(lesson.port, cards(), distance_, clock_at_b_);
}

// The number line shows or drops its km at once.
void InverseRules::ValuesBoxClicked(Lesson& lesson) { BoardBoxClicked(lesson); }

void InverseRules::GraphBoxClicked(Lesson& lesson) {
    ShowInverseGraphPane(lesson.port, runs_, cards(), lesson.state.boxes, distance_);
}

void InverseRules::CurveBoxClicked(Lesson& lesson) { DrawGraph(lesson); }

void InverseRules::HideBoxClicked(Lesson& lesson) {
    if (!lesson.state.boxes.hide) runs_.hidden_times.clear();
    KeepCurveBoxHonest(lesson);
    DrawGraph(lesson);
    ShowClockAtB(lesson.port, cards(), distance_, clock_at_b_);
}

// The graph draws its dots from the runs, so it is drawn again.
void InverseRules::Uncovered(Lesson& lesson, std::span<const double> graph_xs) {
    for (double x : graph_xs) runs_.hidden_times.erase(x);
    DrawGraph(lesson);
    ShowClockAtB(lesson.port, cards(), distance_, clock_at_b_);
}

void InverseRules::ShowHeldPicks(Lesson& lesson) {
    const auto items = DistanceItems();
    const auto held =
        std::find_if(items.begin(), items.end(), [this](const char* item) { return ReadNumber(item) == distance_; });
    if (held != items.end()) lesson.port.SetDistanceItem(static_cast<int>(held - items.begin()));
}

void InverseRules::ClearRuns(Lesson& lesson) {
    runs_ = InverseRuns{};
    cards().clear();
    lesson.port.SetCheckValue(Control::CurveBox, 0);
    lesson.state.boxes.curve = false;
}

void InverseRules::KeepCurveBoxHonest(Lesson& lesson) {
    Port& port = lesson.port;
    BoardBoxes& boxes = lesson.state.boxes;
    if (boxes.hide && boxes.curve) {
        port.SetCheckValue(Control::CurveBox, 0);
        boxes.curve = false;
    }
    // A run keeps the box locked until it ends; a setup may keep it so.
    if (lesson.state.runs_moving > 0) return;
    if (boxes.hide) {
        port.SetEnabled(Control::CurveBox, false);
    } else {
        Unlock(lesson, Control::CurveBox);
    }
}

void InverseRules::DrawGraph(Lesson& lesson) {
    DrawInverseGraph(lesson.port, runs_, cards(), lesson.state.boxes, distance_);
}

std::unique_ptr<SubjectRules> MakeInverseRules() { return std::make_unique<InverseRules>(); }

}  // namespace hirei
