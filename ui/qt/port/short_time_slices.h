#pragma once

namespace hirei {

// Asks the kernel for short time slices for the calling thread, so that a
// frame wait woken while the processor runs someone else's long job takes
// its turn at once instead of after that job's slice, which is a few
// milliseconds. Kernels before 6.12 ignore the request or refuse it; the
// wait then works the same, only later when the machine is busy.
void AskForShortTimeSlices();

}  // namespace hirei
