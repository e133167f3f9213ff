/*
 * Refills buckets on demand: no timer runs, and Take works out what an address has regained from
 * the time since its bucket was last updated. One mutex guards the table, and MakeRoom relies on
 * Take already holding it.
 */
#include "server/net/rate_limiter.h"

#include <algorithm>
#include <vector>

namespace Server::Net {

bool RateLimiter::Take(const std::string& address, Clock::time_point now) {
    const std::lock_guard lock(mutex);
    auto found = buckets.find(address);
    if (found == buckets.end()) {
        if (buckets.size() >= settings.MaxAddresses) MakeRoom();
        found = buckets.emplace(address, Bucket{settings.Burst, now}).first;
    }
    Bucket& bucket = found->second;
    const double elapsed = std::chrono::duration<double>(now - bucket.Updated).count();
    // With the default settings, a bucket left empty for 3 seconds regains 6 tokens. A time
    // earlier than the last update adds nothing, and Updated never moves back, or the same span
    // would be paid twice.
    bucket.Tokens = std::min(settings.Burst, bucket.Tokens + std::max(0.0, elapsed) * settings.PerSecond);
    bucket.Updated = std::max(bucket.Updated, now);
    if (bucket.Tokens < 1) return false;
    bucket.Tokens -= 1;
    return true;
}

size_t RateLimiter::Remembered() const {
    const std::lock_guard lock(mutex);
    return buckets.size();
}

// Forgets the quieter half at once, so that a flood of new addresses costs a sort now and then, not one per request.
void RateLimiter::MakeRoom() {
    std::vector<std::pair<Clock::time_point, const std::string*>> byAge;
    byAge.reserve(buckets.size());
    for (const auto& [address, bucket] : buckets) byAge.emplace_back(bucket.Updated, &address);
    const size_t forget = std::max<size_t>(1, byAge.size() / 2);
    std::nth_element(byAge.begin(), byAge.begin() + static_cast<ptrdiff_t>(forget - 1), byAge.end());
    std::vector<std::string> forgotten;
    forgotten.reserve(forget);
    // Copied, because byAge points at keys inside the entries about to be erased.
    for (size_t index = 0; index < forget; ++index) forgotten.push_back(*byAge[index].second);
    for (const std::string& address : forgotten) buckets.erase(address);
}

}  // namespace Server::Net
