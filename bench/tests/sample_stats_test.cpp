/*
 * Checks the median and percentile against answers worked out by hand, on lists that are mostly
 * out of order, and checks that an empty list throws.
 */
#include "bench/sample_stats.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <vector>

namespace hirei::bench {
namespace {

// Once sorted, the value at rank r is r itself, so the expected percentiles below are simply
// ranks.
std::vector<double> OneTo(int n) {
    std::vector<double> v(static_cast<std::size_t>(n));
    std::iota(v.rbegin(), v.rend(), 1.0);  // descending, so sorting matters
    return v;
}

TEST(SampleStats, MedianOfOddAndEvenCounts) {
    EXPECT_DOUBLE_EQ(Median({3, 1, 2}), 2);
    EXPECT_DOUBLE_EQ(Median({4, 1, 3, 2}), 2.5);
    EXPECT_DOUBLE_EQ(Median({7}), 7);
}

TEST(SampleStats, PercentileTakesTheNearestRank) {
    struct Case {
        int n;
        double p;
        double expected;
    };
    // 99 % of 1101 is 1089.99, which rounds up to rank 1090; p = 0 tests the lower clamp.
    for (const Case& c : {Case{100, 99, 99}, Case{100, 100, 100}, Case{100, 0, 1}, Case{10, 99, 10}, Case{10, 50, 5},
                          Case{1101, 99, 1090}}) {
        EXPECT_DOUBLE_EQ(Percentile(OneTo(c.n), c.p), c.expected) << c.n << " samples, p" << c.p;
    }
}

TEST(SampleStats, NoSamplesIsAnError) {
    EXPECT_THROW(Median({}), std::invalid_argument);
    EXPECT_THROW(Percentile({}, 99), std::invalid_argument);
}

}  // namespace
}  // namespace hirei::bench
