/*
 * Turns measured blocks and floors into lines of text: figures, verdicts on targets, and notes.
 * For each speed ReportPacing writes both floors, the product and reference blocks through
 * ReportBlock, and then the ratio of their CPU; the drawing figures come last. ReportProductBlock
 * sends a single block down the same path with its own floor. The targets are looked up by speed
 * key, and a key without an entry loses the verdict but keeps the figure.
 */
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
// The values follow the order of the fields. "20" has no entry, so its block is judged only by its
// CPU over the floor, and by the CPU ratio in ReportPacing.
const std::map<std::string, PaceTargets> kPaceTargets = {{"2", {0.05, 0.5, 0.01, kRunRatioTarget}}};
// Limits on the product's CPU over the reference's, run and steps together: 0.10 allows a tenth.
const std::map<std::string, double> kCpuRatioTargets = {{"2", 0.10}, {"20", 0.30}};
// Speeds whose plain runs are held to the floor.
const std::map<std::string, double> kFrameOverFloorTargets = {{"2", kFrameOverFloorTarget},
                                                              {"20", kFrameOverFloorTarget}};

const char* WaitName(bool product) { return product ? "product" : "reference"; }

// name: the block's name in the keys, such as "2" or "2.scale2"; speed: the
// speed key whose targets apply. A product block's run is set against the
// floor measured after it, and against the old wake-up floor where one is
// given; only the plain run of a speed, named by its key, is held to the
// targets.
void ReportBlock(std::FILE* out, const std::string& name, const std::string& speed, bool product, const BlockFigures& f,
                 const FloorFigures* floor, const FloorFigures* wakeup_floor) {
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
    // Above 1 means that CPU time was also spent inside the waits or on other threads, since one
    // thread cannot use more CPU than the time it has.
    ReportFigure(out, key + "cpu_over_drawing", f.run_cpu_ms / drawing_ms);
    ReportFigure(out, key + "sleeps_per_frame", static_cast<double>(f.run_sleeps) / static_cast<double>(f.run_waits));
    std::fprintf(out,
                 "# %s: %zu frame waits of %g ms in the run, %zu in all; run %.1f ms wall, %.1f ms CPU, "
                 "%.1f ms outside the waits; run and steps %.1f ms wall, %.1f ms CPU\n",
                 block.c_str(), f.run_waits, f.nominal_wait_ms, f.wait_errors_ms.size(), f.run_wall_ms, f.run_cpu_ms,
                 drawing_ms, f.total_wall_ms, f.total_cpu_ms);
    // The reference block ends here: it has no floor to be set against and no targets.
    if (!product) return;
    // A block named "2" at speed "2" is held to the targets; "2.scale2" at speed "2" gets the same
    // figures without verdicts.
    const bool held = name == speed;
    if (floor != nullptr) {
        const auto limit = kFrameOverFloorTargets.find(speed);
        ReportAgainstFloor(out, key, f.run_cpu_ms, f.run_server_cpu_ms, f.run_waits, *floor,
                           held && limit != kFrameOverFloorTargets.end() ? std::optional(limit->second) : std::nullopt);
    }
    if (wakeup_floor != nullptr) {
        ReportFigure(out, key + "frame_over_wakeup_floor",
                     OverFloor(f.run_cpu_ms, f.run_waits, FloorCpuUs(*wakeup_floor)));
    }
    const auto target = kPaceTargets.find(speed);
    if (!held || target == kPaceTargets.end()) return;
    ReportTarget(out, key + "error_median_ms", median, target->second.error_median_ms);
    ReportTarget(out, key + "error_p99_ms", p99, target->second.error_p99_ms);
    ReportTarget(out, key + "run_ratio", run_ratio, target->second.run_ratio);
    // Drawing is allowed for in this limit, while run_ratio counts it against the run. At "2", 200
    // waits of 5 ms with 6 ms of drawing give a limit of (1000 + 6) * 1.01 = 1016.06 ms.
    ReportTarget(out, key + "run_ms", f.run_wall_ms, (nominal_run_ms + drawing_ms) * (1 + target->second.run_excess));
}

}  // namespace

// Totals become µs a frame: 300 ms over 1000 frames is 300 µs. frames must not be zero, as it is
// the divisor. The server's lines need its CPU on both sides, in the run and in the floor, or the
// ratio would compare unlike sums. The limit applies to the program's own CPU only.
void ReportAgainstFloor(std::FILE* out, const std::string& prefix, double run_cpu_ms,
                        std::optional<double> server_cpu_ms, std::size_t frames, const FloorFigures& floor,
                        std::optional<double> limit) {
    const auto per_frame_us = [frames](double ms) { return ms * 1e3 / static_cast<double>(frames); };
    ReportFigure(out, prefix + "frame_cpu_us", per_frame_us(run_cpu_ms));
    const double over = OverFloor(run_cpu_ms, frames, FloorCpuUs(floor));
    ReportFigure(out, prefix + "frame_over_floor", over);
    if (server_cpu_ms && floor.server_known) {
        ReportFigure(out, prefix + "server_cpu_us", per_frame_us(*server_cpu_ms));
        ReportFigure(out, prefix + "frame_over_floor_with_server",
                     OverFloor(run_cpu_ms + *server_cpu_ms, frames, FloorCpuWithServerUs(floor)));
    }
    if (limit) ReportTarget(out, prefix + "frame_over_floor", over, *limit);
}

// The null stands for the wake-up floor, which a single block does not have, so that ratio is left
// out.
void ReportProductBlock(std::FILE* out, const std::string& name, const std::string& speed, const BlockFigures& f,
                        const FloorFigures& floor) {
    ReportFloor(out, "floor", name, floor, "frames of the bare moving box");
    ReportBlock(out, name, speed, true, f, &floor, nullptr);
}

void ReportFloor(std::FILE* out, const std::string& kind, const std::string& name, const FloorFigures& floor,
                 const char* what) {
    const std::string key = kind + "." + name + ".";
    ReportFigure(out, key + "cpu_us", FloorCpuUs(floor));
    ReportFigure(out, key + "wall_over_period", FloorWallOverPeriod(floor));
    std::size_t frames = 0;
    // Each sample carries its own count of frames, so the total is summed from them.
    for (const FloorSample& s : floor.samples) frames += s.frames;
    if (floor.server_known) ReportFigure(out, key + "server_cpu_us", FloorServerCpuUs(floor));
    std::fprintf(out, "# %s.%s: %zu %s of %g ms in %zu samples, CPU a frame %.1f to %.1f µs, the median kept\n",
                 kind.c_str(), name.c_str(), frames, what, floor.period_ms, floor.samples.size(), FloorCpuLowUs(floor),
                 FloorCpuHighUs(floor));
}

void ReportFigure(std::FILE* out, const std::string& key, double value) {
    std::fprintf(out, "%s %.4f\n", key.c_str(), value);
}

// The unrounded values are compared, so 1.15004 against 1.15 prints as two equal numbers and still
// says MISSED. A NaN compares false and is MISSED too.
void ReportTarget(std::FILE* out, const std::string& key, double value, double limit) {
    std::fprintf(out, "target %s %.4f <= %.4f %s\n", key.c_str(), value, limit, value <= limit ? "met" : "MISSED");
}

// The map goes by the order of its strings, so "2" comes before "20". Each speed needs both its
// blocks measured, as the ratio divides by the reference's total CPU.
void ReportPacing(std::FILE* out, const std::map<std::string, SpeedFigures>& speeds, const std::string& draw) {
    for (const auto& [key, figures] : speeds) {
        ReportFloor(out, "floor", key, figures.floor, "frames of the bare moving box");
        ReportFloor(out, "wakeup_floor", key, figures.wakeup_floor, "bare sleeps");
        ReportBlock(out, key, key, true, figures.product, &figures.floor, &figures.wakeup_floor);
        ReportBlock(out, key, key, false, figures.reference, nullptr, nullptr);
        const double ratio = figures.product.total_cpu_ms / figures.reference.total_cpu_ms;
        ReportFigure(out, "cpu_ratio." + key, ratio);
        if (const auto target = kCpuRatioTargets.find(key); target != kCpuRatioTargets.end()) {
            ReportTarget(out, "cpu_ratio." + key, ratio, target->second);
        }
    }
    // Throws std::out_of_range if draw is not among the speeds, after the lines of every speed are
    // already written.
    const BlockFigures& drawn = speeds.at(draw).product;
    // These times come from the steps as well as the run, since MeasureBlock collects both into
    // draw_us.
    const double median = Median(drawn.draw_us);
    const double p99 = Percentile(drawn.draw_us, 99);
    ReportFigure(out, "draw.median_us", median);
    ReportFigure(out, "draw.p99_us", p99);
    ReportTarget(out, "draw.median_us", median, kDrawMedianUs);
    ReportTarget(out, "draw.p99_us", p99, kDrawP99Us);
}

}  // namespace hirei::bench
