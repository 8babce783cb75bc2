#include "scene/graph_scale.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace hirei {
namespace {

// m x 10^n as the double nearest to it, read from its text; the text has
// no decimal point, so no locale changes it. Below the smallest double it
// reads 0 or a subnormal value, which reaches as far as it is.
double Decimal(int mantissa, int exponent) {
    const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace

double GraphStep(double reach) {
    if (!(reach > 0)) return 1;
    if (!(reach <= kGraphSteps * kLargestGraphStep)) return kLargestGraphStep;
    // A decade below the size of one step, so that the search starts under it.
    int exponent = static_cast<int>(std::floor(std::log10(reach) - std::log10(kGraphSteps))) - 1;
    for (;; ++exponent) {
        for (int mantissa : {1, 2, 5}) {
            const double step = Decimal(mantissa, exponent);
            if (kGraphSteps * step >= reach) return step;
        }
    }
}

double GraphStepForSpeed(double speed) {
    if (speed == 0) return 1;
    return GraphStep(kGraphSteps * std::fabs(speed));
}

}  // namespace hirei
