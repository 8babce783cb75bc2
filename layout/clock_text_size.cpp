#include "layout/clock_text_size.h"

namespace hirei {

int ClockTextPixels(int full, int smallest, int room, const std::function<double(int pixels)>& width_at) {
    int pixels = full;
    // The box's own size counts as fitting as it always did; a smaller size
    // also keeps the cursor's room free.
    for (; pixels > smallest; --pixels) {
        const int slack = pixels == full ? 0 : kClockCursorRoom;
        if (width_at(pixels) + slack <= room) break;
    }
    return pixels;
}

}  // namespace hirei
