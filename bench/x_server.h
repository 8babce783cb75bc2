#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace hirei::bench {

// The process of the X server on this machine that serves the display
// named as in DISPLAY (":9", ":9.0", "unix:9"): the one listening on the
// display's local socket, as the kernel reports the peer of a connection to
// it. None for a display on another host or a socket no one listens on.
std::optional<pid_t> XServerPid(const std::string& display);

// The CPU time another process has taken so far, all its threads, in
// milliseconds, read from /proc. Throws if the process is gone.
double OtherProcessCpuMs(pid_t pid);

}  // namespace hirei::bench
