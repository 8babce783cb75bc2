#include "bench/pacing_block.h"

#include <stdexcept>

#include "app/event_handlers.h"
#include "app/number_conversions.h"
#include "app/window/form1.h"
#include "bench/process_usage.h"
#include "bench/run_settings.h"
#include "scene/frame_wait.h"

namespace hirei::bench {
namespace {

void Collect(const std::vector<WaitSpan>& waits, BlockFigures& f) {
    for (std::size_t i = 0; i < waits.size(); ++i) {
        f.waitErrorsMs.push_back(waits[i].end_ms - waits[i].start_ms - f.nominalWaitMs);
        if (i > 0) f.drawUs.push_back((waits[i].start_ms - waits[i - 1].end_ms) * 1e3);
    }
}

double WaitedMs(const std::vector<WaitSpan>& waits) {
    double sum = 0;
    for (const WaitSpan& w : waits) sum += w.end_ms - w.start_ms;
    return sum;
}

}  // namespace

BlockFigures MeasureBlock(Form1& form, WaitKind kind, const BlockPlan& plan) {
    TypeSpeed(form, plan.speed);
    BlockFigures f;
    f.nominalWaitMs = FrameWaitMs(ReadNumber(plan.speed));

    TimedSurface timed(form.surface(), kind);
    if (plan.stopAtWait > 0) {
        // A click handled inside the wait goes to the window's own surface.
        timed.SetWaitStartHook([&form, &plan](std::size_t before) {
            if (before == plan.stopAtWait) Command3Click(form.surface());
        });
    }
    const double wall0 = WallMs();
    const double cpu0 = ProcessCpuMs();
    Command2Click(timed);
    f.runCpuMs = ProcessCpuMs() - cpu0;
    f.runWallMs = WallMs() - wall0;
    timed.SetWaitStartHook({});

    const std::vector<WaitSpan> run = timed.TakeWaits();
    if (run.size() != plan.expectedRunWaits) {
        throw std::runtime_error("the run made " + std::to_string(run.size()) + " frame waits, not " +
                                 std::to_string(plan.expectedRunWaits));
    }
    f.runWaits = run.size();
    f.runWaitedMs = WaitedMs(run);
    Collect(run, f);

    Command3Click(timed);
    for (int i = 0; i < plan.backSteps + plan.forwardSteps; ++i) {
        if (i < plan.backSteps) {
            Command5Click(timed);
        } else {
            Command4Click(timed);
        }
        Collect(timed.TakeWaits(), f);
    }
    f.totalCpuMs = ProcessCpuMs() - cpu0;
    f.totalWallMs = WallMs() - wall0;
    return f;
}

}  // namespace hirei::bench
