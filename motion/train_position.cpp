/*
 * Works out from a train picture's left edge where its front stands in minutes past the point.
 */
#include "motion/train_position.h"

#include "app/number_conversions.h"

namespace hirei {

int MinuteOf(int train_x, bool east) {
    const int past_a = east ? train_x + kTrainWidth - kPointA : kPointA - train_x;
    // Front 499 gives -0.01 and so minute -1, not 0.
    return static_cast<int>(FloorWhole(past_a / static_cast<double>(kPixelsPerMinute)));
}

bool OnWholeMinute(int train_x, bool east) {
    const int front = east ? train_x + kTrainWidth : train_x;
    return front % kPixelsPerMinute == 0;
}

}  // namespace hirei
