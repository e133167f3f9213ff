/*
 * Answers questions about a chest from its stored times and flags, without changing them; the gem
 * price builds on the remaining wait.
 */
#include "services/account/reward_chest.h"

#include <algorithm>
#include <cstdlib>

namespace Brimvale {
namespace {

// The distance counts both ways: a request stamped 4 seconds ahead of `now` is still recent, one
// exactly 5 seconds away is not.
bool IsRecent(int64_t requestTime, int64_t now) {
    return std::abs(now - requestTime) < RewardChest::kChestClaimAndUnlockRequestDelaySecs;
}

int32_t Narrow(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

bool RewardChest::IsChestClaimAssumedPending(int64_t now) const {
    return claimed && IsRecent(claimRequestTime, now);
}

bool RewardChest::IsChestUnlockRequestAssumedPending(int64_t now) const {
    return unlockRequested && IsRecent(unlockRequestTime, now);
}

int32_t RewardChest::GetSecondsToUnlock(int64_t now) const {
    if (IsUnlocked(now)) return 0;
    return unlockFinishTime == 0 ? unlockDurationSeconds : Narrow(unlockFinishTime - now);
}

int32_t RewardChest::GetEstimatedCostOfGemsToOpen(int64_t now, int32_t addGemCostForEveryNSeconds) const {
    if (IsUnlocked(now)) return 0;
    if (addGemCostForEveryNSeconds == 0) return 1;
    // With 125 seconds left and N at 60, 125 / 60 + 1 gives 3 gems.
    return Narrow(int64_t{GetSecondsToUnlock(now)} / addGemCostForEveryNSeconds + 1);
}

}  // namespace Brimvale
