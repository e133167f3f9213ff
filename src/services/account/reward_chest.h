#pragma once

#include <cstdint>
#include <string>

#include "services/account/virtual_goods.h"

namespace Brimvale {

/// A timed chest: waiting, then unlocking, then unlocked. Times, and every `now`, are server seconds.
struct RewardChest {
    static constexpr int kSlotCount = 4;

    /// How long a request is assumed to be on its way before the account answer reflects it.
    static constexpr int kChestClaimAndUnlockRequestDelaySecs = 5;

    std::string chestVisualShortCode;
    int32_t slot = -1;
    int32_t receiveTime = 0;
    int32_t unlockDurationSeconds = 0;
    int32_t unlockFinishTime = 0;  ///< 0 until unlocking starts.

    // Set by the client as it sends a request; the next account answer brings new chests without them.
    bool claimed = false;
    int32_t claimRequestTime = 0;
    bool unlockRequested = false;
    int32_t unlockRequestTime = 0;

    bool IsChestClaimAssumedPending(int64_t now) const;
    bool IsChestUnlockRequestAssumedPending(int64_t now) const;
    bool IsUnlocked(int64_t now) const { return claimed || (unlockFinishTime != 0 && now >= unlockFinishTime); }
    bool UnlockingInProgressOrUnlocked() const { return !claimed && unlockFinishTime != 0; }
    bool IsUnlockingInProgressButNotUnlocked(int64_t now) const {
        return UnlockingInProgressOrUnlocked() && now < unlockFinishTime;
    }
    int32_t GetSecondsToUnlock(int64_t now) const;

    /// One gem, and one more for every full N seconds still to wait; 0 once unlocked.
    int32_t GetEstimatedCostOfGemsToOpen(int64_t now, int32_t addGemCostForEveryNSeconds) const;
};

/// The goods of the chest opened last, kept until the player has seen them.
struct LastOpenedRewardChestItems {
    std::string chestVisualShortCode;
    VirtualGoods goods;
    bool claimed = false;

    bool HasOpenedRewardChestItemsToAcknowledge() const { return !claimed && goods.Count() > 0; }
};

}  // namespace Brimvale
