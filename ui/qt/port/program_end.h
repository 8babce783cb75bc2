#pragma once

namespace hirei {

// Ends the process with status 0 at once. It touches no widget and runs no
// destructor, so it is safe from deep inside nested event pumps.
[[noreturn]] void EndProgramNow();

}  // namespace hirei
