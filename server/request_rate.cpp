/*
 * Refills a client's bucket only when it is looked at, from the time since its last request, so no
 * timer runs. Allow holds the mutex throughout, and Refilled and Forget rely on that. Forget runs
 * only when a new client meets a full table.
 */
#include "server/request_rate.h"

#include <algorithm>

namespace hirei {

RequestRate::RequestRate(RateLimit limit, std::size_t most_clients) : limit_(limit), most_clients_(most_clients) {}

double RequestRate::Refilled(const Bucket& bucket, double now_seconds) const {
    // Threads may bring times slightly out of order; an earlier one counts as no time passed and
    // takes no tokens away.
    const double elapsed = std::max(0.0, now_seconds - bucket.time);
    return std::min(limit_.burst, bucket.tokens + elapsed * limit_.per_second);
}

void RequestRate::Forget(double now_seconds) {
    // A full bucket is the same as none.
    std::erase_if(buckets_, [&](const auto& entry) { return Refilled(entry.second, now_seconds) >= limit_.burst; });
    if (buckets_.size() < most_clients_) return;
    // Still too many busy clients: the least busy is forgotten, so the
    // busiest stay counted.
    const auto least_busy = std::max_element(buckets_.begin(), buckets_.end(), [&](const auto& a, const auto& b) {
        return Refilled(a.second, now_seconds) < Refilled(b.second, now_seconds);
    });
    buckets_.erase(least_busy);
}

bool RequestRate::Allow(const std::string& client, double now_seconds) {
    std::lock_guard lock(mutex_);
    auto found = buckets_.find(client);
    if (found == buckets_.end()) {
        if (buckets_.size() >= most_clients_) Forget(now_seconds);
        found = buckets_.emplace(client, Bucket{limit_.burst, now_seconds}).first;
    }
    Bucket& bucket = found->second;
    bucket.tokens = Refilled(bucket, now_seconds);
    bucket.time = std::max(bucket.time, now_seconds);
    // A refusal costs no token and keeps the fraction: at 60 per second, 0.4 tokens reach 1 after
    // 10 ms.
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

}  // namespace hirei
