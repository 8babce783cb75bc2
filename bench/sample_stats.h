#pragma once

#include <vector>

namespace hirei::bench {

// The middle value; the mean of the two middle ones for an even count.
double Median(std::vector<double> samples);

// The nearest-rank percentile: the smallest sample that at least p % of
// the samples do not exceed.
double Percentile(std::vector<double> samples, double p);

}  // namespace hirei::bench
