#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "bench/floor_figures.h"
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
    std::size_t stop_at_wait = 0;
    std::size_t expected_run_waits = 0;
    int back_steps = 0;
    int forward_steps = 0;
    // The X server's CPU clock, if the window is on one this machine runs.
    CpuClock server_cpu_ms;
};

struct BlockFigures {
    double nominal_wait_ms = 0;
    // Every frame wait of the run and the steps, measured minus nominal.
    std::vector<double> wait_errors_ms;
    // From the end of one wait to the start of the next in the same handler.
    std::vector<double> draw_us;
    std::size_t run_waits = 0;
    double run_wall_ms = 0;
    double run_cpu_ms = 0;
    // The X server's CPU during the run, if known.
    std::optional<double> run_server_cpu_ms;
    // Times the window's thread went to sleep during the run.
    long run_sleeps = 0;
    // The time the run spent in its waits.
    double run_waited_ms = 0;
    // The run and the steps together.
    double total_wall_ms = 0;
    double total_cpu_ms = 0;
};

// Drives the block through the window's handlers with the given wait.
// Throws if the run does not make the expected number of frame waits.
BlockFigures MeasureBlock(LessonWindow& window, WaitKind kind, const BlockPlan& plan);

}  // namespace hirei::bench
