#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hirei::bench {

struct ChildRun {
    // The shared monotonic clock just before the child was spawned.
    std::int64_t spawned_ns = 0;
    std::string output;
};

// Runs path with args and the parent's environment through QProcess, collects what it
// writes to its standard output and waits for it. Throws if it cannot be
// started or does not exit with status 0.
ChildRun RunChild(const std::string& path, const std::vector<std::string>& args);

// The value of the first output line "key VALUE"; throws if there is none.
std::string FieldOf(const std::string& output, const std::string& key);

}  // namespace hirei::bench
