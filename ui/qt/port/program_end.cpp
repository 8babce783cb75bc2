/*
 * Ends the process, first writing out buffered stdio output, which _Exit does not promise to do.
 */
#include "ui/qt/port/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace hirei {

void EndProgramNow() {
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace hirei
