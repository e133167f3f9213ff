#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Server::Net {

/// A bucket of tokens for each client address: a request takes one, and they come back at a steady rate up to the
/// burst. The table forgets the addresses that have been quiet longest once it is full, so that a crowd of addresses
/// cannot fill memory; a forgotten address starts again with a full bucket. Safe to use from any thread.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    struct Settings {
        double PerSecond = 2;          ///< Tokens that come back each second.
        double Burst = 60;             ///< Tokens a bucket holds, and a new address starts with.
        size_t MaxAddresses = 10'000;  ///< Addresses remembered at once.
    };

    explicit RateLimiter(Settings settings) : settings(settings) {}

    /// Takes a token from the address's bucket, false when it is empty.
    bool Take(const std::string& address, Clock::time_point now = Clock::now());

    size_t Remembered() const;

private:
    struct Bucket {
        double Tokens = 0;
        Clock::time_point Updated;
    };

    void MakeRoom();

    const Settings settings;
    mutable std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
};

}  // namespace Server::Net
