/*
 * Answers the lesson's events for 比例 by drawing through the port and keeping the plotted graph and
 * the cards in step with the board. A reset rebuilds the whole scene, while a box click redraws or
 * erases only its own parts. Starts and steps are handed on with the same graph and cards, so that
 * what they plot can later be shown, hidden or uncovered here.
 */
#include "lesson/proportion.h"

#include "core/track.h"
#include "lesson/moving.h"
#include "lesson/proportion_run.h"
#include "lesson/proportion_step.h"
#include "lesson/read_controls.h"
#include "scene/beam.h"
#include "scene/board.h"
#include "scene/trains.h"

namespace hirei {

void ProportionRules::Enter(Lesson&) {}

void ProportionRules::ResetScene(Lesson& lesson) {
    Port& port = lesson.port;
    // A reference, so a tick changed by a click during the trains' frames is what the drawing
    // below uses.
    const BoardBoxes& boxes = lesson.state.boxes;
    const double speed = ReadSpeed(port);
    PlaceTrains(port, lesson.state.frames, lesson.state.direction, FrameWaitMs(speed));
    EraseBoard(port);
    // The board they lay on is erased; an input left open then finds no card, and ShowPredictions
    // closes it.
    cards().clear();
    port.SetClockText("");
    if (boxes.number_line) DrawNumberLine(port);
    if (boxes.table) DrawTableFrame(port);
    RestartGraph(port, graph_, SignedSlope(speed, lesson.state.direction), boxes);
    LockStepButtons(port);
}

void ProportionRules::Reset(Lesson& lesson) { ResetScene(lesson); }

// The run holds references to the graph and cards across its frame waits, so these rules must
// outlive it; a lesson chosen meanwhile waits until the handler has returned.
void ProportionRules::Start(Lesson& lesson) { ProportionStart(lesson, graph_, cards()); }

void ProportionRules::Step(Lesson& lesson, bool forward) { ProportionStep(lesson, graph_, cards(), forward); }

void ProportionRules::SpeedPicked(Lesson& lesson) { ResetScene(lesson); }

// The lesson has no distance list.
void ProportionRules::DistancePicked(Lesson&) {}

void ProportionRules::BoardBoxClicked(Lesson& lesson) {
    Port& port = lesson.port;
    const BoardBoxes& boxes = lesson.state.boxes;
    if (boxes.number_line) {
        DrawNumberLine(port);
    } else {
        EraseNumberLine(port);
        // Cards go with the row they cover, so a press or the reveal key cannot find one on an
        // erased row; the other row keeps its cards.
        DropCards(cards(), CardRow::Km);
    }
    if (boxes.table) {
        DrawTableFrame(port);
    } else {
        EraseTable(port);
        DropCards(cards(), CardRow::Distance);
    }
    // Ticking a box again does not unlock the buttons.
    if (!boxes.AnyBoard()) LockStepButtons(port);
}

// The marks read the box when they are drawn.
void ProportionRules::ValuesBoxClicked(Lesson&) {}

void ProportionRules::GraphBoxClicked(Lesson& lesson) {
    ShowGraphPane(lesson.port, graph_, lesson.state.boxes);
    if (!lesson.state.boxes.AnyBoard()) LockStepButtons(lesson.port);
}

// The lesson draws no curve.
void ProportionRules::CurveBoxClicked(Lesson&) {}

void ProportionRules::HideBoxClicked(Lesson& lesson) { ShowHidden(lesson.port, graph_, lesson.state.boxes); }

void ProportionRules::Uncovered(Lesson& lesson, std::span<const double> graph_xs) {
    // The positions are whole minutes here: cards lifted at minutes 1 and 3 give two calls.
    for (double minute : graph_xs) ShowDotsAt(lesson.port, graph_, lesson.state.boxes, minute);
}

std::unique_ptr<SubjectRules> MakeProportionRules() { return std::make_unique<ProportionRules>(); }

}  // namespace hirei
