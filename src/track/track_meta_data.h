#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/account/virtual_goods.h"
#include "track/track_type.h"

namespace Brimvale {

/// A track as the backend's track list describes it to one player. The road itself comes from the track configuration
/// with the same ID.
struct TrackMetaData {
    /// When the track is offered. Times are server seconds and durations seconds.
    struct LimitsData {
        std::int64_t RotationStart = 0;
        int RotationDuration = 0;        ///< The part of each cycle during which the track is offered.
        int RotationCycle = 0;           ///< Always offered unless above 0.
        int AttemptsCount = 0;           ///< Completed races before the cool-down; no limit unless above 0.
        int AttemptsCooldown = 0;        ///< Counted from FirstCompletionTime.
        std::int64_t BonusStart = 0;     ///< Relative to the player's first login.
        int BonusDuration = 0;           ///< The part of each bonus cycle that pays the bonus.
        int BonusCycle = 0;              ///< No bonus unless above 0.
        bool UnlockDuringBonus = false;  ///< The bonus window lifts the virtual-good lock.
    };

    /// One reward step of a challenge. The client reads only the threshold; the server works out the goods.
    struct RewardThreshold {
        int ThresholdValue = 0;  ///< The score to reach: metres of air or road distance, or tokens.
        int BaseValue = 0;
        float Multiplier = 0.0f;
        int Bonus = 0;
        int ClampMin = 0;
        int ClampMax = 0;
    };

    std::string TrackID;
    std::string DisplayCategory;
    TrackType Type = TrackType::Normal;
    bool VirtualGoodUnlockable = false;  ///< Locked until the account owns the good whose code is the TrackID.
    std::string Name;
    VirtualGoods Cost;  ///< The price of one race.
    bool RewardIsCumulative = false;
    std::vector<VirtualGoods> Reward;  ///< One bag per reward step.
    /// In the server's order, which runs by place: the first and hardest step is the win. Never sort it.
    std::vector<RewardThreshold> RewardThresholdsAscending;
    VirtualGoods BonusReward;
    int Ordinal = 0;  ///< The track list is sorted by this, ascending.
    LimitsData Limits;
    std::int64_t FirstCompletionTime = 0;  ///< Server milliseconds.
    std::int64_t LastCompletionTime = 0;   ///< Server milliseconds.
    int CompletedCount = 0;
    std::string RewardDescription;
    std::int64_t BestTimeMs = 0;
    std::int64_t BestAirDistance = 0;   ///< Millimetres.
    std::int64_t BestRoadDistance = 0;  ///< Millimetres.
    std::int64_t BestTokens = 0;
    bool NeedsNewTrackHighlight = false;
    std::int64_t BonusFirstCompletionTime = 0;  ///< Server milliseconds, within the current bonus window.
    float GhostChance = 0.0f;                   ///< The probability that a race has a ghost opponent.
    bool IsGhostTrack = false;                  ///< Raced against ghosts, on a sub-track that the server picks.
};

}  // namespace Brimvale
