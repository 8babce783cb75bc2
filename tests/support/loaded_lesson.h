#pragma once

#include <string>
#include <vector>

#include "lesson/settings_handlers.h"
#include "support/recording_port.h"

namespace hirei::testing {

// A fake window right after start-up, its log emptied.
inline void Load(RecordingPort& s) {
    Open(s.lesson);
    s.ClearLog();
}

// The black segments and the prints: what stays on the board.
inline std::vector<std::string> Marks(const RecordingPort& s) {
    std::vector<std::string> out;
    for (const std::string& entry : s.log) {
        const bool black_segment =
            entry.rfind("seg ", 0) == 0 && entry.size() > 2 && entry.compare(entry.size() - 2, 2, " 0") == 0;
        if (black_segment || entry.rfind("print ", 0) == 0) out.push_back(entry);
    }
    return out;
}

// How many beams were drawn: each draw is five yellow rays and one wait.
inline long BeamDraws(const RecordingPort& s) {
    long rays = 0;
    for (const std::string& entry : s.log) {
        if (entry.rfind("seg ", 0) == 0 && entry.compare(entry.size() - 3, 3, " 14") == 0) ++rays;
    }
    return rays / 5;
}

}  // namespace hirei::testing
