#pragma once

#include <string>

#include "scene/cards.h"

namespace hirei {

// The tally of the predictions the cards have checked: "5問中4問", the
// number checked and the number right; a prediction that was no number is
// not counted.
std::string TallyText(const Cards& cards);

// What a lifted card's check says to a pupil who listens: the card's x, its
// value and the result, such as "3分後 6km 正解" or, in the 反比例 lesson,
// "分速3km 4分 正解"; nothing for a card that held no prediction.
std::string ResultWords(const Card& card);

}  // namespace hirei
