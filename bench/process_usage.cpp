#include "bench/process_usage.h"

#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

namespace hirei::bench {

double WallMs() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

std::int64_t WallNs() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

long ThreadSleeps() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

double PeakRssMb() {
    // The peak of this program's own memory. getrusage's peak would carry
    // over from the parent across fork and exec, so a child started by a
    // large benchmark would report the benchmark's size.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // "VmHWM:    38172 kB"
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    throw std::runtime_error("no VmHWM in /proc/self/status");
}

}  // namespace hirei::bench
