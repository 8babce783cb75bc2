#include "bench/inverse_pace.h"

#include <QAbstractButton>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/pacing_report.h"
#include "bench/process_usage.h"
#include "bench/run_settings.h"
#include "bench/sample_stats.h"
#include "bench/timed_port.h"
#include "lesson/settings_handlers.h"
#include "scene/inverse_track.h"
#include "ui/qt/window/lesson_window.h"

namespace hirei::bench {
namespace {

constexpr double kDistance = 12;
// From the edge at -100 to the one at 1000, and the last beam.
constexpr std::size_t kRunWaits = 1102;
// Frames into the lesson's time at which a short pass stops.
constexpr std::size_t kShortStopAfter = 200;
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
        Lesson lesson{timed, Subject::Inverse};
        ReadControls(lesson);
        // Frame i has the front i pixels from its start; only the lesson's
        // time keeps the pace of a minute a second.
        const InverseCourse course = CourseOf(speed, kDistance);
        const auto first_timed = static_cast<std::size_t>(course.timed_from - course.start);
        const auto timed_frames = static_cast<std::size_t>(course.timed_to - course.timed_from);
        // The CPU is read where the lesson's time begins and ends only: the
        // frames before and after it come at another period than the floor's.
        const std::size_t end_timed = quick ? first_timed + kShortStopAfter : first_timed + timed_frames;
        double cpu0 = 0;
        double cpu1 = 0;
        double server0 = 0;
        double server1 = 0;
        const auto server = [&server_cpu_ms] { return server_cpu_ms ? server_cpu_ms() : 0.0; };
        timed.SetWaitStartHook([&](std::size_t before) {
            if (before == first_timed) {
                server0 = server();
                cpu0 = ProcessCpuMs();
            } else if (before == end_timed) {
                cpu1 = ProcessCpuMs();
                server1 = server();
                if (quick) Stop(lesson);
            }
        });
        const double nominal_ms = InverseFrameMs(speed, kDistance);
        // Half the floor's frames come right before the run, half after.
        const std::size_t floor_before = (end_timed - first_timed) / 2;
        FloorFigures floor;
        if (speed == kFloorSpeed) floor = floor_of(nominal_ms, floor_before, kFloorSamplesBefore);
        const double wall0 = WallMs();
        const double run_cpu0 = ProcessCpuMs();
        Start(lesson);
        const double wall_ms = WallMs() - wall0;
        const double cpu_ms = ProcessCpuMs() - run_cpu0;
        const std::vector<WaitSpan> waits = timed.TakeWaits();
        if (waits.size() <= end_timed) throw std::runtime_error("the 反比例 run ended before its lesson's time did");
        std::vector<double> errors;
        for (std::size_t i = first_timed; i < end_timed; ++i)
            errors.push_back(waits[i].end_ms - waits[i].start_ms - nominal_ms);
        // Each frame is one pixel; a minute is as many frames as pixels.
        const double minute_ms = 1000 * (waits[end_timed].start_ms - waits[first_timed].start_ms) /
                                 (static_cast<double>(end_timed - first_timed) * nominal_ms);
        const std::string key = "inverse.pace." + std::to_string(speed) + ".";
        ReportFigure(stdout, key + "minute_ms", minute_ms);
        ReportFigure(stdout, key + "error_median_ms", Median(errors));
        ReportFigure(stdout, key + "error_p99_ms", Percentile(errors, 99));
        ReportFigure(stdout, key + "cpu_over_wall", cpu_ms / wall_ms);
        ReportTarget(stdout, key + "minute_ms", minute_ms, 1000 * kMinuteTargetRatio);
        if (speed == kFloorSpeed) {
            const std::size_t timed_waits = end_timed - first_timed;
            floor = Joined(floor, floor_of(nominal_ms, timed_waits - floor_before, kFloorSamplesAfter));
            const std::string name = "inverse" + std::to_string(speed);
            ReportFloor(stdout, "floor", name, floor, "frames of the bare moving box");
            const std::optional<double> server_ms = server_cpu_ms ? std::optional(server1 - server0) : std::nullopt;
            ReportAgainstFloor(stdout, key, cpu1 - cpu0, server_ms, timed_waits, floor, kFrameOverFloorTarget);
        }
        if (!quick && waits.size() != kRunWaits) {
            std::printf("# %s: %zu frame waits, not %zu\n", key.c_str(), waits.size(), kRunWaits);
        }
    }
    std::printf("# inverse.pace.*: the lesson's time of 反比例 runs, 12 km to Ｂ, a frame of %g ms at 1 km a minute\n",
                InverseFrameMs(1, kDistance));
}

}  // namespace hirei::bench
