/*
 * Sorts its own copy of the samples and reads the median or a percentile from it by position.
 */
#include "bench/sample_stats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace hirei::bench {
namespace {

void RequireSamples(const std::vector<double>& samples) {
    if (samples.empty()) {
        throw std::invalid_argument("no samples");
    }
}

}  // namespace

double Median(std::vector<double> samples) {
    RequireSamples(samples);
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 == 1 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
}

double Percentile(std::vector<double> samples, double p) {
    RequireSamples(samples);
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(samples.size())));
    // Ranks count from 1. For p = 0 the rank is 0, and the clamp lifts it to 1 so that the index
    // stays inside the list.
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

}  // namespace hirei::bench
