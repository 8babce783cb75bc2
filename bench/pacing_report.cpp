#include "bench/pacing_report.h"

#include "bench/sample_stats.h"

namespace hirei::bench {
namespace {

// The targets, by speed key; speeds without one report figures only.
struct PaceTargets {
    double error_median_ms;
    double error_p99_ms;
    // The run may exceed its waits plus its drawing work by this share.
    double run_excess;
    double run_ratio;
};
const std::map<std::string, PaceTargets> kPaceTargets = {{"2", {0.05, 0.5, 0.01, kRunRatioTarget}}};
const std::map<std::string, double> kCpuRatioTargets = {{"2", 0.10}, {"20", 0.30}};
// Speeds whose runs are held to the floor.
const std::map<std::string, double> kWaitOverFloorTargets = {{"2", kWaitOverFloorTarget}, {"20", kWaitOverFloorTarget}};

const char* WaitName(bool product) { return product ? "product" : "reference"; }

// name: the block's name in the keys, such as "2" or "2.scale2"; speed: the
// speed key whose targets apply. A product block's waits are set against
// the floor; only the plain run of a speed, named by its key, is held to
// the floor's target.
void ReportBlock(std::FILE* out, const std::string& name, const std::string& speed, bool product, const BlockFigures& f,
                 const FloorFigures* floor) {
    const std::string block = std::string("pace.") + WaitName(product) + "." + name;
    const std::string key = block + ".";
    const double median = Median(f.wait_errors_ms);
    const double p99 = Percentile(f.wait_errors_ms, 99);
    const double nominal_run_ms = static_cast<double>(f.run_waits) * f.nominal_wait_ms;
    ReportFigure(out, key + "error_median_ms", median);
    ReportFigure(out, key + "error_p99_ms", p99);
    const double run_ratio = f.run_wall_ms / nominal_run_ms;
    ReportFigure(out, key + "run_ratio", run_ratio);
    ReportFigure(out, key + "cpu_over_wall", f.run_cpu_ms / f.run_wall_ms);
    // The run's drawing work is all of its time outside the waits.
    const double drawing_ms = f.run_wall_ms - f.run_waited_ms;
    const double cpu_over_drawing = f.run_cpu_ms / drawing_ms;
    ReportFigure(out, key + "cpu_over_drawing", cpu_over_drawing);
    ReportFigure(out, key + "sleeps_per_frame", static_cast<double>(f.run_sleeps) / static_cast<double>(f.run_waits));
    std::fprintf(out,
                 "# %s: %zu frame waits of %g ms in the run, %zu in all; run %.1f ms wall, %.1f ms CPU, "
                 "%.1f ms outside the waits; run and steps %.1f ms wall, %.1f ms CPU\n",
                 block.c_str(), f.run_waits, f.nominal_wait_ms, f.wait_errors_ms.size(), f.run_wall_ms, f.run_cpu_ms,
                 drawing_ms, f.total_wall_ms, f.total_cpu_ms);
    const double wait_cpu_us = f.run_wait_cpu_ms * 1e3 / static_cast<double>(f.run_waits);
    ReportFigure(out, key + "wait_cpu_us", wait_cpu_us);
    if (!product || floor == nullptr) return;
    const double over_floor = WaitOverFloor(f.run_wait_cpu_ms, f.run_waits, *floor);
    ReportFigure(out, key + "wait_over_floor", over_floor);
    const auto limit = kWaitOverFloorTargets.find(speed);
    if (name == speed && limit != kWaitOverFloorTargets.end()) {
        ReportTarget(out, key + "wait_over_floor", over_floor, limit->second);
    }
    const auto target = kPaceTargets.find(speed);
    if (target == kPaceTargets.end()) return;
    ReportTarget(out, key + "error_median_ms", median, target->second.error_median_ms);
    ReportTarget(out, key + "error_p99_ms", p99, target->second.error_p99_ms);
    ReportTarget(out, key + "run_ratio", run_ratio, target->second.run_ratio);
    ReportTarget(out, key + "run_ms", f.run_wall_ms, (nominal_run_ms + drawing_ms) * (1 + target->second.run_excess));
}

}  // namespace

void ReportProductBlock(std::FILE* out, const std::string& name, const std::string& speed, const BlockFigures& f,
                        const FloorFigures& floor) {
    ReportBlock(out, name, speed, true, f, &floor);
}

void ReportFloor(std::FILE* out, const std::string& speed, const FloorFigures& floor) {
    const std::string key = "floor." + speed + ".";
    const auto frames = static_cast<double>(floor.frames);
    ReportFigure(out, key + "cpu_us", floor.cpu_ms * 1e3 / frames);
    ReportFigure(out, key + "wall_over_period", floor.wall_ms / (frames * floor.period_ms));
    std::fprintf(out, "# floor.%s: %zu sleeps of %g ms on a timerfd, %.1f ms wall, %.2f ms CPU\n", speed.c_str(),
                 floor.frames, floor.period_ms, floor.wall_ms, floor.cpu_ms);
}

void ReportFigure(std::FILE* out, const std::string& key, double value) {
    std::fprintf(out, "%s %.4f\n", key.c_str(), value);
}

void ReportTarget(std::FILE* out, const std::string& key, double value, double limit) {
    std::fprintf(out, "target %s %.4f <= %.4f %s\n", key.c_str(), value, limit, value <= limit ? "met" : "MISSED");
}

void ReportPacing(std::FILE* out, const std::map<std::string, SpeedFigures>& speeds, const std::string& draw) {
    for (const auto& [key, figures] : speeds) {
        ReportFloor(out, key, figures.floor);
        ReportBlock(out, key, key, true, figures.product, &figures.floor);
        ReportBlock(out, key, key, false, figures.reference, nullptr);
        const double ratio = figures.product.total_cpu_ms / figures.reference.total_cpu_ms;
        ReportFigure(out, "cpu_ratio." + key, ratio);
        if (const auto target = kCpuRatioTargets.find(key); target != kCpuRatioTargets.end()) {
            ReportTarget(out, "cpu_ratio." + key, ratio, target->second);
        }
    }
    const BlockFigures& drawn = speeds.at(draw).product;
    const double median = Median(drawn.draw_us);
    const double p99 = Percentile(drawn.draw_us, 99);
    ReportFigure(out, "draw.median_us", median);
    ReportFigure(out, "draw.p99_us", p99);
    ReportTarget(out, "draw.median_us", median, kDrawMedianUs);
    ReportTarget(out, "draw.p99_us", p99, kDrawP99Us);
}

}  // namespace hirei::bench
