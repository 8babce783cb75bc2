#pragma once

#include "core/port.h"

namespace hirei {

void DrawNumberLine(Port& s);
void DrawTableFrame(Port& s);
void EraseNumberLine(Port& s);
void EraseTable(Port& s);
void EraseBoard(Port& s);

}  // namespace hirei
