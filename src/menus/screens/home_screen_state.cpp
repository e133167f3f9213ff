/*
 * Finds chests in the player's account and turns a tap on a slot into a request to unlock or open
 * one. TimedRewardChestSlotAction decides which, and the two request methods mark the chest
 * locally before they call the backend and have the account refreshed afterwards.
 */
#include "menus/screens/home_screen_state.h"

#include <algorithm>

#include "core/game.h"
#include "core/global_game_constants.h"
#include "core/logging/logger.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"
#include "services/backend/backend_time.h"

namespace Brimvale {

const std::vector<RewardChest>& HomeScreenState::GetRewardChests() const {
    return Account().RewardChests;
}

RewardChest* HomeScreenState::GetRewardChestForSlot(int slot) const {
    std::vector<RewardChest>& chests = Account().RewardChests;
    const auto found = std::ranges::find(chests, slot, &RewardChest::slot);
    return found == chests.end() ? nullptr : &*found;
}

bool HomeScreenState::IsAnyRewardChestUnlockingInProgress(std::int64_t estimatedServerTimestamp) const {
    return std::ranges::any_of(GetRewardChests(), [now = estimatedServerTimestamp](const RewardChest& chest) {
        // A start that was requested but not yet confirmed counts too, so a quick tap on another
        // slot does not start a second unlock.
        return chest.IsUnlockingInProgressButNotUnlocked(now) || chest.IsChestUnlockRequestAssumedPending(now);
    });
}

void HomeScreenState::TimedRewardChestSlotAction(int slot) {
    // Goods of an earlier chest that are still to be acknowledged block taps on all slots.
    if (Account().LastOpenedRewardChestItems.HasOpenedRewardChestItemsToAcknowledge()) return;
    const RewardChest* chest = GetRewardChestForSlot(slot);
    const std::int64_t now = BackendTime::NowSeconds();
    if (!chest || chest->IsChestClaimAssumedPending(now)) return;

    if (!chest->UnlockingInProgressOrUnlocked()) {
        if (!IsAnyRewardChestUnlockingInProgress(now)) RequestStartUnlockingChest(slot, now);
        return;
    }
    const int secondsPerGem = Game.GameConstants->ChestUnlockingAddGemCostForEveryNSeconds;
    // Gems matter only while the time is still running. At a cost of 10, a player with 10 gems
    // goes on to open the chest, and one with 9 stops here.
    if (!chest->IsUnlocked(now) && Account().gems() < chest->GetEstimatedCostOfGemsToOpen(now, secondsPerGem)) {
        Game.Logger().LogError("TEMP - Not enough gems to unlock the reward chest.");
        return;
    }
    RequestOpenChest(slot, now);
}

void HomeScreenState::RequestStartUnlockingChest(int slot, std::int64_t estimatedServerTimestamp) {
    if (RewardChest* chest = GetRewardChestForSlot(slot)) {
        chest->unlockRequested = true;
        chest->unlockRequestTime = static_cast<std::int32_t>(estimatedServerTimestamp);
    }
    RefreshAccountAfter(Game.Backend.StartUnlockingTimedRewardChest(slot));
}

void HomeScreenState::RequestOpenChest(int slot, std::int64_t estimatedServerTimestamp) {
    if (RewardChest* chest = GetRewardChestForSlot(slot)) {
        // Marked before the request is sent, so that the pending check in
        // TimedRewardChestSlotAction can turn away a second tap while the answer is on its way.
        chest->claimed = true;
        chest->claimRequestTime = static_cast<std::int32_t>(estimatedServerTimestamp);
    }
    RefreshAccountAfter(Game.Backend.OpenTimedRewardChest(slot));
}

}  // namespace Brimvale
