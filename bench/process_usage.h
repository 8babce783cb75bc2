#pragma once

#include <cstdint>

namespace hirei::bench {

// The monotonic clock every process on the machine shares, in milliseconds
// and in nanoseconds.
double WallMs();
std::int64_t WallNs();

// CPU time of the whole process, all threads, user and system.
double ProcessCpuMs();

// How many times the calling thread has given up the processor to wait:
// each is one sleep, and one wake-up after it.
long ThreadSleeps();

// The most resident memory the process has held so far.
double PeakRssMb();

}  // namespace hirei::bench
