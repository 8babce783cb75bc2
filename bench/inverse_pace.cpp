#include "bench/inverse_pace.h"

#include <QAbstractButton>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/pacing_report.h"
#include "bench/process_usage.h"
#include "bench/run_settings.h"
#include "bench/sample_stats.h"
#include "bench/timed_port.h"
#include "lesson/inverse_run.h"
#include "lesson/steps.h"
#include "scene/inverse_track.h"
#include "ui/qt/window/lesson_window.h"

namespace hirei::bench {
namespace {

constexpr double kDistance = 12;
// From the edge at -100 to the one at 1000, and the last beam.
constexpr std::size_t kRunWaits = 1102;
constexpr std::size_t kShortStopAtWait = 200;
constexpr double kMinuteTargetRatio = 1.01;
// The speed of the list whose frames come fastest, 5 ms apart.
constexpr int kFloorSpeed = 6;

}  // namespace

void MeasureInversePace(LessonWindow& window, bool quick, const FloorOfFrames& floor_of,
                        const CpuClock& server_cpu_ms) {
    window.controls().button(Control::InverseOption)->click();
    const std::vector<int> speeds = quick ? std::vector<int>{6} : std::vector<int>{1, 2, 3, 4, 5, 6};
    for (int speed : speeds) {
        TypeSpeed(window, " " + std::to_string(speed));
        TimedPort timed(window.port(), WaitKind::Product);
        Lesson lesson{timed, {}};
        lesson.state.subject = Subject::Inverse;
        if (quick) {
            timed.SetWaitStartHook([&lesson](std::size_t before) {
                if (before == kShortStopAtWait) Stop(lesson);
            });
        }
        const double nominal_ms = InverseFrameMs(speed, kDistance);
        // Half the floor's frames come right before the run, half after.
        const std::size_t floor_before = (quick ? kShortStopAtWait : kRunWaits) / 2;
        FloorFigures floor;
        if (speed == kFloorSpeed) floor = floor_of(nominal_ms, floor_before, kFloorSamplesBefore);
        const double server0 = server_cpu_ms ? server_cpu_ms() : 0;
        const double wall0 = WallMs();
        const double cpu0 = ProcessCpuMs();
        InverseStart(lesson);
        const double wall_ms = WallMs() - wall0;
        const double cpu_ms = ProcessCpuMs() - cpu0;
        const std::optional<double> server_ms = server_cpu_ms ? std::optional(server_cpu_ms() - server0) : std::nullopt;
        const std::vector<WaitSpan> waits = timed.TakeWaits();
        std::vector<double> errors;
        for (const WaitSpan& w : waits) errors.push_back(w.end_ms - w.start_ms - nominal_ms);
        // Each frame is one pixel; a minute is as many frames as pixels.
        const double minute_ms = 1000 * wall_ms / (static_cast<double>(waits.size()) * nominal_ms);
        const std::string key = "inverse.pace." + std::to_string(speed) + ".";
        ReportFigure(stdout, key + "minute_ms", minute_ms);
        ReportFigure(stdout, key + "error_median_ms", Median(errors));
        ReportFigure(stdout, key + "error_p99_ms", Percentile(errors, 99));
        ReportFigure(stdout, key + "cpu_over_wall", cpu_ms / wall_ms);
        ReportTarget(stdout, key + "minute_ms", minute_ms, 1000 * kMinuteTargetRatio);
        if (speed == kFloorSpeed) {
            const std::size_t after = std::max(waits.size(), floor_before + kFloorSamplesAfter) - floor_before;
            floor = Joined(floor, floor_of(nominal_ms, after, kFloorSamplesAfter));
            const std::string name = "inverse" + std::to_string(speed);
            ReportFloor(stdout, "floor", name, floor, "frames of the bare moving box");
            ReportAgainstFloor(stdout, key, cpu_ms, server_ms, waits.size(), floor, kFrameOverFloorTarget);
        }
        if (!quick && waits.size() != kRunWaits) {
            std::printf("# %s: %zu frame waits, not %zu\n", key.c_str(), waits.size(), kRunWaits);
        }
    }
    std::printf("# inverse.pace.*: 反比例 runs edge to edge, 12 km to Ｂ, a frame of %g ms at 1 km a minute\n",
                InverseFrameMs(1, kDistance));
}

}  // namespace hirei::bench
