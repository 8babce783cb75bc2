#include "lesson/inverse_scene.h"

#include "core/number_text.h"
#include "core/track.h"
#include "lesson/moving.h"
#include "scene/beam.h"
#include "scene/inverse_board.h"
#include "scene/inverse_graph.h"
#include "scene/inverse_track.h"
#include "scene/trains.h"

namespace hirei {

double SignedSpeed(const Port& port) {
    const double speed = Speed(port);
    return port.SelectedDirection() == Direction::East ? speed : -speed;
}

double Distance(const Port& port) { return UsableDistance(ReadNumber(port.DistanceText())); }

void InverseResetScene(Lesson& lesson) {
    Port& port = lesson.port;
    const double d = Distance(port);
    const Direction travel = TravelOf(SignedSpeed(port), port.SelectedDirection());
    // A typed speed of the other sign may have moved the other train.
    EraseBeam(port, Opposite(travel));
    PlaceTrains(port, lesson.state.frames, travel);
    lesson.state.train_x = static_cast<std::int16_t>(travel == Direction::East ? kEastStartX : kWestStartX);
    port.SetClockText("");
    DrawInverseBoard(port, lesson.state.runs, lesson.state.cards, d);
    DrawInverseGraph(port, lesson.state.runs, lesson.state.cards, d);
    LockStepButtons(port);
}

void ClearInverseRuns(Lesson& lesson) {
    lesson.state.runs = InverseRuns{};
    lesson.state.cards.clear();
    // The 比例 graph's hidden dots must not show on this lesson's pane when
    // a card is lifted.
    lesson.state.graph = Graph{};
    lesson.port.SetCheckValue(Control::CurveBox, 0);
}

void DrawLessonInverseGraph(Lesson& lesson) {
    DrawInverseGraph(lesson.port, lesson.state.runs, lesson.state.cards, Distance(lesson.port));
}

void ShowLiftedDots(Lesson& lesson) {
    if (lesson.state.subject == Subject::Inverse) DrawLessonInverseGraph(lesson);
}

}  // namespace hirei
