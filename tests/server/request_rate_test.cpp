#include "server/request_rate.h"

#include <gtest/gtest.h>

#include <string>

namespace hirei {
namespace {

int AllowedOf(RequestRate& rate, const std::string& client, int requests, double now) {
    int allowed = 0;
    for (int i = 0; i < requests; ++i) allowed += rate.Allow(client, now) ? 1 : 0;
    return allowed;
}

TEST(RequestRate, ABurstThenTheSteadyRateAndEachClientCountedApart) {
    RequestRate rate({.burst = 10, .per_second = 4});
    EXPECT_EQ(AllowedOf(rate, "pupil", 15, 100.0), 10);
    EXPECT_FALSE(rate.Allow("pupil", 100.0));
    // Another client is not held back by the first.
    EXPECT_EQ(AllowedOf(rate, "teacher", 10, 100.0), 10);
    // Half a second later two more; two seconds later eight; never more
    // than the burst, however long the pause.
    EXPECT_EQ(AllowedOf(rate, "pupil", 5, 100.5), 2);
    EXPECT_EQ(AllowedOf(rate, "pupil", 20, 102.5), 8);
    EXPECT_EQ(AllowedOf(rate, "pupil", 20, 1000.0), 10);
    // A clock read out of order gives nothing back.
    EXPECT_EQ(AllowedOf(rate, "pupil", 5, 999.0), 0);
}

TEST(RequestRate, TheTableStaysBoundedAndTheBusiestClientStaysCounted) {
    RequestRate rate({.burst = 3, .per_second = 0.001}, 4);
    EXPECT_EQ(AllowedOf(rate, "busy", 5, 0.0), 3);
    // A hundred clients that come once each fill the table of four many
    // times over; each is let in, and the busy one is still held back.
    for (int i = 0; i < 100; ++i) {
        const double now = i * 0.01;
        EXPECT_TRUE(rate.Allow("passer-by " + std::to_string(i), now)) << i;
        EXPECT_FALSE(rate.Allow("busy", now)) << i;
    }
}

}  // namespace
}  // namespace hirei
