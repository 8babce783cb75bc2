#include "core/track.h"

#include "core/number_text.h"

namespace hirei {

int MinuteOf(int train_x, Direction d) {
    const int front = FrontX(train_x, d);
    const int past_a = d == Direction::East ? front - kPointA : kPointA - front;
    return static_cast<int>(FloorWhole(past_a / static_cast<double>(kPixelsPerMinute)));
}

bool OnWholeMinute(int train_x, Direction d) { return FrontX(train_x, d) % kPixelsPerMinute == 0; }

}  // namespace hirei
