#pragma once

#include "core/port.h"

namespace hirei {

// What the lesson's boxes ask the board and the graph to show, as the
// lesson last read them from its controls.
struct BoardBoxes {
    bool number_line = false;
    bool table = false;
    bool values = false;
    bool graph = false;
    bool curve = false;
    bool hide = false;

    // The boxes that make a run a board run, one that can be stopped and
    // stepped.
    bool AnyBoard() const { return number_line || table || graph; }
};

}  // namespace hirei
