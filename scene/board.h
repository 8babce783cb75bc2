/*
 * Draws and clears the board's two parts, number line and table.
 */
#pragma once

#include "core/port.h"

namespace hirei {

void DrawNumberLine(Port& port);
void DrawTableFrame(Port& port);
void EraseNumberLine(Port& port);
void EraseTable(Port& port);
void EraseBoard(Port& port);

}  // namespace hirei
