#pragma once

#include "app/runtime_surface.h"

namespace hirei {

// The board's record of one whole minute, placed from TrainX and Minutes.
// The number-line part: the tick at the front and, when the values box is
// ticked, the distance in km under it.
void MinuteMarkNumberLine(RuntimeSurface& s, bool east);
// The table part: one column with the minutes over the distance.
void MinuteMarkTable(RuntimeSurface& s, bool east);
// Both parts, each only while its board box is ticked.
void MinuteMark(RuntimeSurface& s, bool east);

}  // namespace hirei
