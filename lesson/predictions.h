#pragma once

#include <string_view>

#include "lesson/lesson.h"

namespace hirei {

// Pupils' predictions on the cards. While 予想 is ticked a card still down
// takes a prediction before it is lifted: the first press on it, or the
// reveal key, opens the input on it; a press on a card that holds one, or
// the reveal key once every card down holds one, lifts it and checks the
// prediction. The tally and each result are said as they happen.

// 予想 ticked or unticked: ticked, it ticks かくす as well.
void PredictBoxClicked(Lesson& lesson);
// 確かめる: lifts every card that holds a prediction.
void CheckAllPredictions(Lesson& lesson);
// A press on the stage at (x, y): returns whether a card was down there.
bool PressCard(Lesson& lesson, float x, float y);
// The reveal key: returns whether a card was down.
bool RevealNext(Lesson& lesson);
// The open input's text kept, or the input left as the card was; each
// returns whether an input was open.
bool KeepPrediction(Lesson& lesson, std::string_view text);
bool DropPredictionInput(Lesson& lesson);
// After each handler: the input closes when its card is gone or lifted, the
// 予想 box shows only while かくす is ticked, 確かめる and the tally only
// while 予想 is, and the tally follows the cards.
void ShowPredictions(Lesson& lesson);

}  // namespace hirei
