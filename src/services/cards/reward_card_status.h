#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "core/conditions/condition_data.h"

namespace Brimvale {

/// How far the player is with one reward card.
struct RewardCardStatus {
    std::string ShortCode;
    int32_t CompletedCount = 0;  ///< Tasks completed, and so the index of the current task.
    int32_t CollectedCount = 0;  ///< Rewards collected; the card's own reward counts after those of its tasks.
    Brimvale::ConditionData ConditionData = {};

    bool HasConditionProgress() const {
        return std::ranges::any_of(
            ConditionCounters(), [this](const ConditionCounter& counter) { return ConditionData.*counter.Member > 0; });
    }
};

/// Statuses by card short code.
using RewardCardStatusMap = std::map<std::string, RewardCardStatus, std::less<>>;

}  // namespace Brimvale
