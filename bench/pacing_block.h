#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "bench/timed_port.h"

namespace hirei {
class LessonWindow;
}

namespace hirei::bench {

// What one block does: a board run at a speed, then Stop and a sequence
// of steps back and then forward.
struct BlockPlan {
    std::string speed;
    // 0 lets the run go to the far edge; n > 0 clicks Stop inside the run's
    // wait number n, which in the approach ends the run at Ａ.
    std::size_t stopAtWait = 0;
    std::size_t expectedRunWaits = 0;
    int backSteps = 0;
    int forwardSteps = 0;
};

struct BlockFigures {
    double nominalWaitMs = 0;
    // Every frame wait of the run and the steps, measured minus nominal.
    std::vector<double> waitErrorsMs;
    // From the end of one wait to the start of the next in the same handler.
    std::vector<double> drawUs;
    std::size_t runWaits = 0;
    double runWallMs = 0;
    double runCpuMs = 0;
    // Times the window's thread went to sleep during the run.
    long runSleeps = 0;
    // The time the run spent in its waits.
    double runWaitedMs = 0;
    // The run and the steps together.
    double totalWallMs = 0;
    double totalCpuMs = 0;
};

// Drives the block through the window's handlers with the given wait.
// Throws if the run does not make the expected number of frame waits.
BlockFigures MeasureBlock(LessonWindow& window, WaitKind kind, const BlockPlan& plan);

}  // namespace hirei::bench
