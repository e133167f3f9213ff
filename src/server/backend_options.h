#pragma once

#include <cstddef>
#include <cstdint>

namespace Server {

/// Over the fastest that the honest sweep's computer drivers went, in every car at its highest level: for a player who
/// takes every line and every boost more tightly than they do. An operator would rather let a forger in a few seconds
/// early than turn one honest race away.
inline constexpr double kHonestSpeedMargin = 1.25;

/// What an operator may tune. Every default is safe on a public network and never stands in an honest player's way.
struct BackendOptions {
    /// A session unused for this long ends; the game then signs in again by itself.
    int64_t SessionIdleSeconds = int64_t{30} * 24 * 3600;

    /// New accounts that one network address may make within the window. The embedded backend has no address.
    int64_t NewAccountsPerAddress = 5;
    int64_t NewAccountWindowSeconds = 3600;
    /// Addresses remembered for that limit; the oldest is forgotten first.
    size_t RememberedAddresses = 100'000;

    // Error logs, in bytes of UTF-8. The oldest are dropped first, so a player's latest log is always kept.
    int64_t ErrorLogBytes = 64 << 10;  ///< Of one log; the rest is cut off.
    int64_t ErrorLogBytesPerPlayer = 256 << 10;
    int64_t ErrorLogBytesInAll = int64_t{256} << 20;

    /// How much more race time than the backend has seen pass since its start a result may claim.
    int64_t RaceTimeToleranceMs = 2000;
    /// Over the fastest car's top speed, how fast along the road a car may come from the start line on average: it
    /// bounds a result's distance, its tokens, when its jump could be reached and how short its race could be. The
    /// honest sweep measures the best driving at 1.05, drafting and every boost and item included.
    double ReachHeadroom = 1.05 * kHonestSpeedMargin;
    /// Over the fastest car's top speed, how fast a car may go for a moment: it bounds the take-off of a flight and a
    /// ghost's advance over any stretch of its race. The honest sweep measures the best driving at 1.37, as a drift's
    /// boost, a ramp's launch and a push from another car carry a car past its top speed.
    double SpeedHeadroom = 1.37 * kHonestSpeedMargin;
    /// How far the time of a ghost may stray from the span of its record.
    int64_t GhostTimeToleranceMs = 250;
};

}  // namespace Server
