// Measures the window as the program runs it: frame pacing and CPU time of
// the program's frame wait against a literal busy wait, the CPU of its runs
// against the floor (a bare widget that moves a box as the train moves, on
// the same timer, measured right after each run) and against a bare sleep,
// with the X server's CPU beside them on X, drawing work per frame,
// start-up time and peak memory. One figure a line, "KEY VALUE".
// --short (or BENCH_SHORT=1) runs a quick pass that only proves it works.
#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "bench/default_platform.h"
#include "bench/first_frame.h"
#include "bench/inverse_pace.h"
#include "bench/moving_box_floor.h"
#include "bench/pacing_block.h"
#include "bench/pacing_report.h"
#include "bench/process_usage.h"
#include "bench/run_settings.h"
#include "bench/sample_stats.h"
#include "bench/sleep_floor.h"
#include "bench/x_server.h"
#include "core/number_text.h"
#include "layout/layout.h"
#include "lesson/settings_handlers.h"
#include "scene/frame_wait.h"
#include "ui/qt/startup/application_setup.h"
#include "ui/qt/startup/window_startup.h"
#include "ui/qt/window/lesson_window.h"

namespace hb = hirei::bench;

namespace {

// An eastbound board run makes 478 frames in the approach, 622 in the timed
// phase and one last beam: 1,101 waits. Stopped in the approach, it ends at
// Ａ after 478 frames and the last beam.
constexpr std::size_t kFullRunWaits = 1101;
constexpr std::size_t kRunToAWaits = 479;
// The short pass clicks Stop this early in the approach.
constexpr std::size_t kShortStopAtWait = 100;
constexpr double kStartupTargetMs = 300;
constexpr double kPeakRssTargetMb = 80;

// The wake-up floor is measured in this many samples, and the median kept.
constexpr std::size_t kWakeupFloorSamples = 5;

struct Settings {
    bool quick = false;
    int startups = 11;
    int steps = 20;
    // The X server's CPU clock, when the window is on a server of this
    // machine.
    hb::CpuClock server_cpu_ms;
};

Settings ReadSettings(int argc, char** argv) {
    Settings s;
    const char* env = std::getenv("BENCH_SHORT");
    s.quick = env != nullptr && std::strcmp(env, "") != 0 && std::strcmp(env, "0") != 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) {
            s.quick = true;
        } else {
            throw std::invalid_argument(std::string("unknown argument ") + argv[i] + "; only --short");
        }
    }
    if (s.quick) {
        s.startups = 3;
        s.steps = 2;
    }
    return s;
}

std::string ProbePath() {
    return (QCoreApplication::applicationDirPath() + QStringLiteral("/hirei_bench_startup")).toStdString();
}

void MeasureStartup(const Settings& settings) {
    std::vector<double> ms;
    for (int i = 0; i < settings.startups; ++i) {
        const hb::ChildRun run = hb::RunChild(ProbePath(), {});
        ms.push_back(static_cast<double>(std::stoll(hb::FieldOf(run.output, "shown_ns")) - run.spawned_ns) / 1e6);
    }
    const double median = hb::Median(ms);
    hb::ReportFigure(stdout, "startup_ms", median);
    std::printf("# startup_ms over %zu starts: min %.1f, max %.1f\n", ms.size(), hb::Percentile(ms, 0),
                hb::Percentile(ms, 100));
    hb::ReportTarget(stdout, "startup_ms", median, kStartupTargetMs);
}

void MeasurePeakMemory(const std::string& speed) {
    const hb::ChildRun run = hb::RunChild(ProbePath(), {"--run", speed});
    const double mb = std::stod(hb::FieldOf(run.output, "peak_rss_mb"));
    hb::ReportFigure(stdout, "peak_rss_mb", mb);
    std::printf("# peak_rss_mb of a fresh process that shows the window and runs at \"%s\"\n", speed.c_str());
    hb::ReportTarget(stdout, "peak_rss_mb", mb, kPeakRssTargetMb);
}

void ShowAndWait(hirei::LessonWindow& form) {
    bool shown = false;
    // Everything the window shows is painted on its stage.
    hb::FirstFrame first(form.stage(), [&shown] { shown = true; });
    hirei::ShowLessonWindow(form);
    while (!shown) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

std::string SpeedKey(const std::string& speed) { return speed.substr(speed.find_first_not_of(' ')); }

// A full board run at the speed, and as many steps as the settings ask.
hb::BlockPlan PlanAt(const std::string& speed, const Settings& settings) {
    hb::BlockPlan plan;
    plan.speed = speed;
    plan.stop_at_wait = settings.quick ? kShortStopAtWait : 0;
    plan.expected_run_waits = settings.quick ? kRunToAWaits : kFullRunWaits;
    plan.back_steps = settings.steps / 2;
    plan.forward_steps = settings.steps - plan.back_steps;
    plan.server_cpu_ms = settings.server_cpu_ms;
    return plan;
}

// Finds the X server the window is on, for its CPU beside the window's.
hb::CpuClock ServerCpuClock() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return {};
    const std::string display = qEnvironmentVariable("DISPLAY").toStdString();
    const std::optional<pid_t> pid = hb::XServerPid(display);
    if (!pid) {
        std::printf("# the X server of display %s is not on this machine: its CPU is not counted\n", display.c_str());
        return {};
    }
    std::printf("# the X server of display %s is process %d\n", display.c_str(), static_cast<int>(*pid));
    return [pid = *pid] { return hb::OtherProcessCpuMs(pid); };
}

hb::FloorClocks Clocks(const Settings& settings) { return {hb::WallMs, hb::ProcessCpuMs, settings.server_cpu_ms}; }

// The floor of frames at the period in samples, on a widget of the window's
// stage with a box of its train, at the window's zoom.
hb::FloorFigures FloorOf(const hirei::LessonWindow& form, const Settings& settings, double period_ms,
                         std::size_t frames, std::size_t samples) {
    const hirei::StageRect& train = hirei::ElementOf(hirei::Picture::EastTrain).place;
    hb::BoxFloorPlan plan;
    plan.period_ms = period_ms;
    plan.frames = frames;
    plan.samples = samples;
    plan.stage = form.stage().size();
    plan.box = form.stage().ToScreen(QRect(0, train.top, train.width, train.height));
    return hb::MeasureMovingBoxFloor(plan, Clocks(settings));
}

struct BesideFloor {
    hb::BlockFigures block;
    hb::FloorFigures floor;
};

// A block of the program's wait and its floor: as many frames at the run's
// period as the run makes, half of them sampled right before the run and
// half right after it.
BesideFloor MeasureBesideFloor(hirei::LessonWindow& form, const hb::BlockPlan& plan, const Settings& settings) {
    const double period_ms = hirei::FrameWaitMs(hirei::ReadNumber(plan.speed));
    const std::size_t before = plan.expected_run_waits / 2;
    const hb::FloorFigures first = FloorOf(form, settings, period_ms, before, hb::kFloorSamplesBefore);
    const hb::BlockFigures f = hb::MeasureBlock(form, hb::WaitKind::Product, plan);
    const hb::FloorFigures second = FloorOf(form, settings, period_ms, f.run_waits - before, hb::kFloorSamplesAfter);
    return {f, hb::Joined(first, second)};
}

void MeasurePacing(const Settings& settings) {
    hirei::LessonWindow form;
    ShowAndWait(form);
    hb::TickAllBoxes(form);
    // A run with no wait first, so that neither kind pays for first use.
    hb::TypeSpeed(form, "40");
    hirei::Start(form.lesson());
    QCoreApplication::processEvents();

    std::map<std::string, hb::SpeedFigures> speeds;
    const std::vector<std::string> typed = {" 2", "20"};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const hb::BlockPlan plan = PlanAt(typed[i], settings);
        hb::SpeedFigures& figures = speeds[SpeedKey(plan.speed)];
        // The order of the two waits alternates from one speed to the next.
        const bool product_first = i % 2 == 0;
        for (bool product : {product_first, !product_first}) {
            if (!product) {
                figures.reference = hb::MeasureBlock(form, hb::WaitKind::Reference, plan);
                continue;
            }
            BesideFloor measured = MeasureBesideFloor(form, plan, settings);
            figures.product = measured.block;
            figures.floor = std::move(measured.floor);
            // The bare sleeps as many frames at the run's period right
            // after it, under the same load.
            figures.wakeup_floor = hb::MeasureSleepFloor(figures.product.nominal_wait_ms, figures.product.run_waits,
                                                         kWakeupFloorSamples, Clocks(settings));
        }
    }
    hb::ReportPacing(stdout, speeds, "2");
}

// Shows the window with every box ticked and a full board drawn by a fast
// run.
void ShowWithFullBoard(hirei::LessonWindow& form) {
    ShowAndWait(form);
    hb::TickAllBoxes(form);
    hb::TypeSpeed(form, "40");
    hirei::Start(form.lesson());
    QCoreApplication::processEvents();
}

// The runs and steps at " 2" and "20" with the program's wait, their pace and
// CPU reported under the name's suffix, such as "scale2", each beside the
// floor measured around it; the figures of " 2".
hb::BlockFigures MeasureProductRuns(hirei::LessonWindow& form, const Settings& settings, const std::string& suffix) {
    hb::BlockFigures at_2;
    for (const std::string speed : {" 2", "20"}) {
        const auto [f, floor] = MeasureBesideFloor(form, PlanAt(speed, settings), settings);
        const std::string key = SpeedKey(speed);
        hb::ReportProductBlock(stdout, key + "." + suffix, key, f, floor);
        if (key == "2") at_2 = f;
    }
    return at_2;
}

// The same runs and steps at " 2" and "20" on a window zoomed to 2, with the
// graph pane closed and open, for their drawing work per frame, pace and CPU
// beside those at its own size, and the cost of a change of zoom that draws
// a full board afresh.
void MeasureZoomed(const Settings& settings) {
    constexpr double kZoom = 2;
    hirei::LessonWindow form(kZoom);
    ShowWithFullBoard(form);
    const hb::BlockFigures f = MeasureProductRuns(form, settings, "scale2");
    hb::ReportFigure(stdout, "draw.scale2.median_us", hb::Median(f.draw_us));
    hb::ReportFigure(stdout, "draw.scale2.p99_us", hb::Percentile(f.draw_us, 99));
    hb::ShowGraph(form, true);
    MeasureProductRuns(form, settings, "scale2.graph_open");
    hb::ShowGraph(form, false);

    std::vector<double> ms;
    for (int i = 0; i < (settings.quick ? 2 : 10); ++i) {
        for (double zoom : {1.0, kZoom}) {
            const double start = hb::WallMs();
            form.SetZoom(zoom);
            QCoreApplication::processEvents();
            ms.push_back(hb::WallMs() - start);
        }
    }
    hb::ReportFigure(stdout, "zoom_change.median_ms", hb::Median(ms));
    std::printf("# zoom_change: between 1 and %g with a full board drawn, redrawn and repainted\n", kZoom);
}

// The drawing work per frame and the pace of the run and steps at " 2"
// with a setting off and on.
struct SettingFigures {
    double draw_median_us = 0;
    double draw_p99_us = 0;
    double draw_p999_us = 0;
    double run_ratio = 0;
};

// The run and steps at " 2" on one window with the same boxes, the setting
// off, on, on, off; each reported under "draw.<prefix><name>" and
// "pace.product.2.<prefix><name>", its name that of its state.
std::map<bool, SettingFigures> MeasureBothWays(hirei::LessonWindow& form, const Settings& settings,
                                               const std::function<void(bool)>& set, const std::string& prefix,
                                               const char* off_name, const char* on_name) {
    const hb::BlockPlan plan = PlanAt(" 2", settings);
    std::map<bool, std::vector<hb::BlockFigures>> blocks;
    for (bool on : {true, false, false, true}) {
        set(on);
        blocks[on].push_back(hb::MeasureBlock(form, hb::WaitKind::Product, plan));
    }
    std::map<bool, SettingFigures> out;
    for (bool on : {false, true}) {
        std::vector<double> draw_us;
        double wall_ms = 0;
        double nominal_ms = 0;
        for (const hb::BlockFigures& f : blocks[on]) {
            draw_us.insert(draw_us.end(), f.draw_us.begin(), f.draw_us.end());
            wall_ms += f.run_wall_ms;
            nominal_ms += static_cast<double>(f.run_waits) * f.nominal_wait_ms;
        }
        SettingFigures& figures = out[on];
        figures = {hb::Median(draw_us), hb::Percentile(draw_us, 99), hb::Percentile(draw_us, 99.9),
                   wall_ms / nominal_ms};
        const std::string name = prefix + (on ? on_name : off_name);
        hb::ReportFigure(stdout, "draw." + name + ".median_us", figures.draw_median_us);
        hb::ReportFigure(stdout, "draw." + name + ".p99_us", figures.draw_p99_us);
        hb::ReportFigure(stdout, "draw." + name + ".p99.9_us", figures.draw_p999_us);
        hb::ReportFigure(stdout, "pace.product.2." + name + ".run_ratio", figures.run_ratio);
    }
    return out;
}

// With the graph pane open and closed: the drawing work per frame the pane
// adds, and the run's pace with it open.
void MeasureGraph(const Settings& settings) {
    hirei::LessonWindow form;
    ShowWithFullBoard(form);
    const SettingFigures open =
        MeasureBothWays(
            form, settings, [&form](bool on) { hb::ShowGraph(form, on); }, "graph_", "closed", "open")
            .at(true);
    hb::ReportTarget(stdout, "draw.graph_open.median_us", open.draw_median_us, hb::kDrawMedianUs);
    hb::ReportTarget(stdout, "draw.graph_open.p99_us", open.draw_p99_us, hb::kDrawP99Us);
    hb::ReportTarget(stdout, "pace.product.2.graph_open.run_ratio", open.run_ratio, hb::kRunRatioTarget);
    std::printf("# graph_*: all boxes ticked, the graph pane open or closed, two runs each\n");
    // The pace and CPU of the runs with the pane open, as at 200 %.
    hb::ShowGraph(form, true);
    MeasureProductRuns(form, settings, "graph_open");
}

// The 反比例 lesson's runs on a window of their own with its board ticked.
void MeasureInverse(const Settings& settings) {
    hirei::LessonWindow form;
    ShowAndWait(form);
    hb::TickAllBoxes(form);
    hb::MeasureInversePace(
        form, settings.quick,
        [&form, &settings](double period_ms, std::size_t frames, std::size_t samples) {
            return FloorOf(form, settings, period_ms, frames, samples);
        },
        settings.server_cpu_ms);
}

// With the values written and under cards: the drawing work of a frame,
// its slowest frames (those that write a minute's values) and the run's
// pace with cards.
void MeasureCovered(const Settings& settings) {
    hirei::LessonWindow form;
    ShowWithFullBoard(form);
    MeasureBothWays(
        form, settings, [&form](bool on) { hb::HideValues(form, on); }, "values_", "written", "covered");
    std::printf("# values_*: all boxes ticked, the values written or under cards, two runs each\n");
    hb::HideValues(form, false);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Settings settings = ReadSettings(argc, argv);
        hb::UseOffscreenUnlessChosen();
        const auto app = hirei::StartApplication(argv[0]);
        std::printf("# platform %s, %s mode\n", QGuiApplication::platformName().toStdString().c_str(),
                    settings.quick ? "short" : "full");
        settings.server_cpu_ms = ServerCpuClock();

        MeasureStartup(settings);
        MeasurePacing(settings);
        MeasureZoomed(settings);
        MeasureGraph(settings);
        MeasureInverse(settings);
        MeasureCovered(settings);
        MeasurePeakMemory(settings.quick ? "20" : " 2");
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "hirei_bench: %s\n", e.what());
        return 1;
    }
}
