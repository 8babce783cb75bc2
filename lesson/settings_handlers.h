#pragma once

#include "lesson/lesson.h"

namespace hirei {

// The reset of the scene, and the handlers of the reset button and of the
// settings (the direction, the speed, the board boxes), which all come back
// to it.

// The window opens: the title, then a reset scene.
void Open(Lesson& lesson);
// Puts the selected train at its start with its beam, parks the other one,
// clears the board with its cards and the graph and redraws what the boxes ask for.
void ResetScene(Lesson& lesson);
void Reset(Lesson& lesson);
// An option became selected.
void ChooseDirection(Lesson& lesson, Direction direction);
// An item picked from the speed list.
void SpeedPicked(Lesson& lesson);
// An item picked from the distance list: Ｂ moves, the runs are cleared.
void DistancePicked(Lesson& lesson);
// Either box of the number line and the table was ticked or unticked; both
// are re-applied.
void BoardBoxClicked(Lesson& lesson);
// The graph box was ticked or unticked: the pane shows the graph or goes.
void GraphBoxClicked(Lesson& lesson);
// The values box: the 反比例 number line shows or drops its km at once; the
// 比例 lesson reads the box when it draws a mark.
void ValuesBoxClicked(Lesson& lesson);
// The curve's box: the 反比例 graph is drawn again with or without it.
void CurveBoxClicked(Lesson& lesson);
// The hide box was ticked or unticked: values written from now on go under
// cards while it is ticked; unticking lifts every card.
void HideBoxClicked(Lesson& lesson);
void Exit(Lesson& lesson);

}  // namespace hirei
