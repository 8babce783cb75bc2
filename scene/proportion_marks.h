#pragma once

#include "core/port.h"
#include "scene/board_boxes.h"
#include "scene/cards.h"

namespace hirei {

// The 比例 board's record of one whole minute, placed from the train's left
// edge and the minutes, for a train of direction d at speed a. The
// distances go through WriteValue: under cards while the hide box is ticked.
struct MarkSettings {
    Direction direction;
    double speed;
    BoardBoxes boxes;
};

// The number-line part: the tick at the front and, when the values box is
// ticked, the distance in km under it.
void MinuteMarkNumberLine(Port& port, Cards& cards, const MarkSettings& m, int train_x, int minutes);
// The table part: one column with the minutes over the distance.
void MinuteMarkTable(Port& port, Cards& cards, const MarkSettings& m, int train_x, int minutes);
// Both parts, each only while its board box is ticked.
void MinuteMark(Port& port, Cards& cards, const MarkSettings& m, int train_x, int minutes);
// A run's mark of minute 0 at Ａ, both parts as their boxes ask, printed
// without the leading blank and whatever the values box says.
void MinuteZeroMark(Port& port, Cards& cards, const BoardBoxes& boxes);

}  // namespace hirei
