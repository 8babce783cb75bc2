#pragma once

#include "core/port.h"

namespace hirei {

// The boxes that make a run a board run, one that can be stopped and
// stepped: the number line, the table and the graph.
inline bool AnyBoardBoxTicked(const Port& port) {
    return port.Ticked(Control::NumberLineBox) || port.Ticked(Control::TableBox) || port.Ticked(Control::GraphBox);
}

}  // namespace hirei
