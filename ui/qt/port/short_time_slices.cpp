#include "ui/qt/port/short_time_slices.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace hirei {
namespace {

// The kernel's struct sched_attr of sched_setattr(2), first version; the C
// library has neither the struct nor the call.
struct SchedAttr {
    std::uint32_t size;
    std::uint32_t sched_policy;
    std::uint64_t sched_flags;
    std::int32_t sched_nice;
    std::uint32_t sched_priority;
    std::uint64_t sched_runtime;
    std::uint64_t sched_deadline;
    std::uint64_t sched_period;
};

// Longer than a frame's drawing and painting, so a frame is rarely cut.
constexpr std::uint64_t kSliceNs = 300'000;

}  // namespace

void AskForShortTimeSlices() {
    // Only the normal policy takes a slice; a thread someone moved to
    // another policy keeps it.
    if (sched_getscheduler(0) != SCHED_OTHER) return;
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, 0);
    if (errno != 0) return;
    SchedAttr attr{};
    attr.size = sizeof attr;
    attr.sched_policy = SCHED_OTHER;
    // The call sets the niceness too: keep the one the user gave.
    attr.sched_nice = nice;
    attr.sched_runtime = kSliceNs;
    syscall(SYS_sched_setattr, 0, &attr, 0);
}

}  // namespace hirei
