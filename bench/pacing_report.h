#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "bench/pacing_block.h"

namespace hirei::bench {

// Drawing work per frame, and the run's wall time over its waits at " 2".
inline constexpr double kDrawMedianUs = 100;
inline constexpr double kDrawP99Us = 1000;
inline constexpr double kRunRatioTarget = 1.015;

// The two blocks of one speed, one for each wait.
struct SpeedFigures {
    BlockFigures product;
    BlockFigures reference;
};

// Writes the pacing figures as "KEY VALUE" lines, each target as a line
// "target KEY VALUE <= LIMIT met|MISSED", and details on "#" lines.
// draw is the speed whose product block gives the drawing figures.
// speeds are keyed as the figures name them, such as "2".
void ReportPacing(std::FILE* out, const std::map<std::string, SpeedFigures>& speeds, const std::string& draw);

// The figures of one block of the program's wait under its own name, such as
// "2.scale2", held to the targets of the speed key given.
void ReportProductBlock(std::FILE* out, const std::string& name, const std::string& speed, const BlockFigures& f);

// One "KEY VALUE" line; one target line.
void ReportFigure(std::FILE* out, const std::string& key, double value);
void ReportTarget(std::FILE* out, const std::string& key, double value, double limit);

}  // namespace hirei::bench
