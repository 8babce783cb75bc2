/*
 * Drives one block and gathers its figures: the speed is typed, the run goes through a TimedPort
 * that records its frame waits, and then Stop and the steps follow. The waits are taken after the
 * run and after each step, so the time between two handlers never counts as drawing. The run's
 * clocks are read before the steps begin, while the totals go on from the same start.
 */
#include "bench/pacing_block.h"

#include <stdexcept>

#include "bench/process_usage.h"
#include "bench/run_settings.h"
#include "core/number_text.h"
#include "lesson/lesson.h"
#include "lesson/settings_handlers.h"
#include "scene/frame_wait.h"
#include "ui/qt/window/lesson_window.h"

namespace hirei::bench {
namespace {

// The first wait of a list has none before it and gives no drawing time. With a nominal 5 ms,
// waits from 10 to 15.1 ms and from 15.3 to 20.3 ms give errors of 0.1 and 0 ms and one drawing
// time of 200 µs.
void Collect(const std::vector<WaitSpan>& waits, BlockFigures& f) {
    for (std::size_t i = 0; i < waits.size(); ++i) {
        f.wait_errors_ms.push_back(waits[i].end_ms - waits[i].start_ms - f.nominal_wait_ms);
        if (i > 0) f.draw_us.push_back((waits[i].start_ms - waits[i - 1].end_ms) * 1e3);
    }
}

double WaitedMs(const std::vector<WaitSpan>& waits) {
    double sum = 0;
    for (const WaitSpan& w : waits) sum += w.end_ms - w.start_ms;
    return sum;
}

}  // namespace

BlockFigures MeasureBlock(LessonWindow& window, WaitKind kind, const BlockPlan& plan) {
    TypeSpeed(window, plan.speed);
    BlockFigures f;
    f.nominal_wait_ms = FrameWaitMs(ReadNumber(plan.speed));

    // The CPU is read around the whole run only: a reading costs a system
    // call, which a reading at every wait would add to the frames measured.
    TimedPort timed(window.port(), kind);
    Lesson lesson{timed};
    ReadControls(lesson);
    if (plan.stop_at_wait > 0) {
        // Stands for a click on the stop button handled inside the wait.
        timed.SetWaitStartHook([&lesson, &plan](std::size_t before) {
            if (before == plan.stop_at_wait) Stop(lesson);
        });
    }
    const double server0 = plan.server_cpu_ms ? plan.server_cpu_ms() : 0;
    const double wall0 = WallMs();
    const double cpu0 = ProcessCpuMs();
    const long sleeps0 = ThreadSleeps();
    Start(lesson);
    // Read before the server's clock, so that the cost of that reading stays out of the run's CPU.
    f.run_cpu_ms = ProcessCpuMs() - cpu0;
    if (plan.server_cpu_ms) f.run_server_cpu_ms = plan.server_cpu_ms() - server0;
    f.run_sleeps = ThreadSleeps() - sleeps0;
    f.run_wall_ms = WallMs() - wall0;
    // Without this a wait in the steps below could set off Stop too.
    timed.SetWaitStartHook({});

    const std::vector<WaitSpan> run = timed.TakeWaits();
    if (run.size() != plan.expected_run_waits) {
        throw std::runtime_error("the run made " + std::to_string(run.size()) + " frame waits, not " +
                                 std::to_string(plan.expected_run_waits));
    }
    f.run_waits = run.size();
    f.run_waited_ms = WaitedMs(run);
    Collect(run, f);

    Stop(lesson);
    for (int i = 0; i < plan.back_steps + plan.forward_steps; ++i) {
        if (i < plan.back_steps) {
            StepBack(lesson);
        } else {
            StepForward(lesson);
        }
        Collect(timed.TakeWaits(), f);
    }
    f.total_cpu_ms = ProcessCpuMs() - cpu0;
    f.total_wall_ms = WallMs() - wall0;
    return f;
}

}  // namespace hirei::bench
