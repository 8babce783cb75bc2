#pragma once

#include <string_view>

#include "lesson/lesson.h"
#include "lesson/running_handler.h"

namespace hirei {

// A user's action on a control, reported by a front-end after the control
// has taken its own change: a box ticked or unticked, an option that became
// selected, an item picked from the speed list, a button pressed (by a click
// or by its key). Runs the control's handler, nested in whatever wait is
// pumping, and returns false without doing anything while the control is
// disabled. The values box, the clock box and typing into the speed box
// have no handler.
//
// Handlers nest at most kDeepestNesting deep: when that many run, the port
// holds the user's input, which waits in order until the handlers have
// fallen to half that depth; then it nests again. A class clicking at the
// slowest speeds nests handlers faster than they end, and a browser's stack
// holds about a thousand of them. What ends the program is never held.
bool Dispatch(Lesson& lesson, Control control);

// The control whose click or key the port lets through while it holds the
// user's input: 終了 ends the program at once, so it nests no further.
inline bool EndsProgram(Control control) { return control == Control::ExitButton; }

// A click or a tap on the stage's drawing, at stage pixels (x, y), where no
// control is: it lifts the card down nearest it within reach stage pixels
// of the card's middle (the front-end's CardReach), or, while 予想 is
// ticked, opens the input on that card if it holds no prediction yet. One
// press takes one card at most. Returns whether a card was there.
bool DispatchStageClick(Lesson& lesson, float x, float y, float reach);
// The reveal key: lifts the next card still down in the table's order, or,
// while 予想 is ticked, opens the input on the next card that holds no
// prediction yet. Returns whether one was down.
bool LiftNextCard(Lesson& lesson);
// The prediction input was left with text (Enter, or the focus gone): the
// card shows it. Returns false when no input was open.
bool DispatchPrediction(Lesson& lesson, std::string_view text);
// The prediction input was left with Esc: the card stays as it was.
bool DispatchPredictionCancelled(Lesson& lesson);

// A button pressed by its key, as a click presses it: the button takes the
// focus, a check box changes its tick, then its handler runs; none of this
// happens while it is disabled or hidden. Returns false when it is.
bool PressControl(Lesson& lesson, Control button);

}  // namespace hirei
