#pragma once

#include <functional>

namespace hirei {

// Below this the clock's figures would be too small to read across a
// classroom.
inline constexpr int kClockSmallestPixels = 8;
// Room a smaller text leaves free for the text cursor after it.
inline constexpr int kClockCursorRoom = 2;

// The pixel size to show the clock box's figures at (its text without the
// leading blank, which may scroll out of sight): the box's own size when
// they fit the room at it, as every minute from -9 to 99 does, else the
// largest smaller size at which they fit with the cursor's room, never
// below the smallest. So -10 or 322 never read as 10 or 22. width_at gives
// the figures' width at a pixel size; all sizes are in the same pixels.
int ClockTextPixels(int full, int smallest, int room, const std::function<double(int pixels)>& width_at);

}  // namespace hirei
