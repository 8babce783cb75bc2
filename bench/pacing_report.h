#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "bench/pacing_block.h"
#include "bench/sleep_floor.h"

namespace hirei::bench {

// Drawing work per frame, and the run's wall time over its waits at " 2".
inline constexpr double kDrawMedianUs = 100;
inline constexpr double kDrawP99Us = 1000;
inline constexpr double kRunRatioTarget = 1.015;

// The frame waits' CPU, a frame, over that of a bare sleep on the same
// timer at the same period, in the run at " 2" and at "20".
inline constexpr double kWaitOverFloorTarget = 1.5;

// The two blocks of one speed, one for each wait, and the bare sleep of as
// many frames at its period, measured beside them.
struct SpeedFigures {
    BlockFigures product;
    BlockFigures reference;
    FloorFigures floor;
};

// Writes the pacing figures as "KEY VALUE" lines, each target as a line
// "target KEY VALUE <= LIMIT met|MISSED", and details on "#" lines.
// draw is the speed whose product block gives the drawing figures.
// speeds are keyed as the figures name them, such as "2".
void ReportPacing(std::FILE* out, const std::map<std::string, SpeedFigures>& speeds, const std::string& draw);

// The figures of one block of the program's wait under its own name, such as
// "2.scale2", held to the targets of the speed key given, its waits set
// against the floor of that speed.
void ReportProductBlock(std::FILE* out, const std::string& name, const std::string& speed, const BlockFigures& f,
                        const FloorFigures& floor);

// The bare sleep's figures under its speed key, such as "floor.2.cpu_us".
void ReportFloor(std::FILE* out, const std::string& speed, const FloorFigures& floor);

// One "KEY VALUE" line; one target line.
void ReportFigure(std::FILE* out, const std::string& key, double value);
void ReportTarget(std::FILE* out, const std::string& key, double value, double limit);

}  // namespace hirei::bench
