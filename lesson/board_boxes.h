#pragma once

#include "core/port.h"

namespace hirei {

// The boxes that make a run a board run, one that can be stopped and
// stepped: the number line, the table and the graph.
inline bool AnyBoardBoxTicked(const Port& s) {
    return s.Ticked(Control::NumberLineBox) || s.Ticked(Control::TableBox) || s.Ticked(Control::GraphBox);
}

}  // namespace hirei
