/*
 * Collects the speeds of runs and sets apart those without a table column.
 */
#include "scene/inverse_runs.h"

#include <cmath>

namespace hirei {

bool HasColumn(double x) { return x == std::round(x) && std::fabs(x) <= kLastColumnSpeed; }

void AddRun(InverseRuns& runs, double x) {
    runs.speeds.insert(x);
    // Running 0.5 again adds no speed but makes it the latest.
    if (!HasColumn(x)) runs.off_column = x;
}

}  // namespace hirei
