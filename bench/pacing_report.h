#pragma once

#include <cstddef>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "bench/floor_figures.h"
#include "bench/pacing_block.h"

namespace hirei::bench {

// Drawing work per frame, and the run's wall time over its waits at " 2".
inline constexpr double kDrawMedianUs = 100;
inline constexpr double kDrawP99Us = 1000;
inline constexpr double kRunRatioTarget = 1.015;

// A run's CPU a frame over that of the floor, the bare moving box, at the
// same period right after it.
inline constexpr double kFrameOverFloorTarget = 1.15;

// The two blocks of one speed, one for each wait; the floor measured right
// after the product's run, and the bare sleep of as many frames, the old
// floor, kept for reference.
struct SpeedFigures {
    BlockFigures product;
    BlockFigures reference;
    FloorFigures floor;
    FloorFigures wakeup_floor;
};

// Writes the pacing figures as "KEY VALUE" lines, each target as a line
// "target KEY VALUE <= LIMIT met|MISSED", and details on "#" lines.
// draw is the speed whose product block gives the drawing figures.
// speeds are keyed as the figures name them, such as "2".
void ReportPacing(std::FILE* out, const std::map<std::string, SpeedFigures>& speeds, const std::string& draw);

// The figures of one block of the program's wait under its own name, such as
// "2.scale2", held to the targets of the speed key given where the name is
// that key, its run set against the floor measured right after it.
void ReportProductBlock(std::FILE* out, const std::string& name, const std::string& speed, const BlockFigures& f,
                        const FloorFigures& floor);

// A floor's figures under its kind and name, such as "floor.2.cpu_us" or
// "wakeup_floor.2.cpu_us"; what says on the "#" line what it did.
void ReportFloor(std::FILE* out, const std::string& kind, const std::string& name, const FloorFigures& floor,
                 const char* what);

// A run's CPU a frame (prefix "frame_cpu_us"), the X server's beside it,
// and their ratios to the floor's ("frame_over_floor", and
// "frame_over_floor_with_server" where the server's is known), with a
// target line for the first where a limit is given.
void ReportAgainstFloor(std::FILE* out, const std::string& prefix, double run_cpu_ms,
                        std::optional<double> server_cpu_ms, std::size_t frames, const FloorFigures& floor,
                        std::optional<double> limit);

// One "KEY VALUE" line; one target line.
void ReportFigure(std::FILE* out, const std::string& key, double value);
void ReportTarget(std::FILE* out, const std::string& key, double value, double limit);

}  // namespace hirei::bench
