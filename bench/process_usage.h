#pragma once

#include <cstdint>

namespace hirei::bench {

// The monotonic clock every process on the machine shares, in milliseconds
// and in nanoseconds.
double WallMs();
std::int64_t WallNs();

// CPU time of the whole process, all threads, user and system.
double ProcessCpuMs();

// The most resident memory the process has held so far.
double PeakRssMb();

}  // namespace hirei::bench
