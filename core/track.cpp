/*
 * Turns a train's left edge and direction into minutes past Ａ, measured at its front.
 */
#include "core/track.h"

#include "core/number_text.h"

namespace hirei {

double MinutesPastA(int train_x, Direction d) {
    const int front = FrontX(train_x, d);
    const int past_a = d == Direction::East ? front - kPointA : kPointA - front;
    return past_a / static_cast<double>(kPixelsPerMinute);
}

// Floors rather than truncates, so half a minute before Ａ is minute -1, not 0.
int MinuteOf(int train_x, Direction d) { return static_cast<int>(FloorWhole(MinutesPastA(train_x, d))); }

// Holds only while kPointA is a multiple of kPixelsPerMinute.
bool OnWholeMinute(int train_x, Direction d) { return FrontX(train_x, d) % kPixelsPerMinute == 0; }

}  // namespace hirei
