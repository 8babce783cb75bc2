#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace hirei {

// How many requests a client may make: a burst, then a steady rate.
struct RateLimit {
    double burst = 240;
    double per_second = 60;
};

// Counts each client's requests against the limit (a bucket of tokens per
// client that fills at the steady rate up to the burst). Clients are keys,
// such as an address; the table forgets a client whose bucket is full
// again, and when it holds most_clients, the least busy one, so it stays
// bounded and the busiest stay counted. Safe to use from several threads.
class RequestRate {
public:
    explicit RequestRate(RateLimit limit, std::size_t most_clients = 8192);

    // Whether the client may make a request at the given time, in seconds
    // of a steady clock; counts the request when it may.
    bool Allow(const std::string& client, double now_seconds);

private:
    struct Bucket {
        double tokens;
        double time;
    };
    double Refilled(const Bucket& bucket, double now_seconds) const;
    void Forget(double now_seconds);

    RateLimit limit_;
    std::size_t most_clients_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace hirei
