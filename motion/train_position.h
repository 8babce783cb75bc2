#pragma once

#include <cstdint>

namespace hirei {

// Point Ａ, the width of a train picture and the pixels of one minute.
inline constexpr int kPointA = 500;
inline constexpr int kTrainWidth = 123;
inline constexpr int kPixelsPerMinute = 100;

// The whole minutes since the front passed Ａ, negative before it.
int MinuteOf(int train_x, bool east);
// Whether the front stands on a multiple of 100 pixels.
bool OnWholeMinute(int train_x, bool east);

}  // namespace hirei
