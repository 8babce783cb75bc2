#include "scene/graph_scale.h"

#include <charconv>
#include <cmath>
#include <string>

namespace hirei {
namespace {

// m x 10^n as the double nearest to it, exactly as if read from its text.
double Decimal(int mantissa, int exponent) {
    const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
    double value = 0;
    // Out of range reports an error and leaves value alone: below the
    // smallest double that is 0, which reaches nothing.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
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
