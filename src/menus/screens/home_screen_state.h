#pragma once

#include <cstdint>
#include <vector>

#include "menus/flow/menu_state.h"
#include "services/account/reward_chest.h"

namespace Brimvale {

/// The home screen with its chest slots. Timestamps are server seconds, and chests are valid until the next account
/// refresh.
class HomeScreenState final : public MenuState {
public:
    using MenuState::MenuState;

    const std::vector<RewardChest>& GetRewardChests() const;
    /// Null for an empty slot.
    RewardChest* GetRewardChestForSlot(int slot) const;
    bool IsAnyRewardChestUnlockingInProgress(std::int64_t estimatedServerTimestamp) const;

    /// A tap on a slot. It starts unlocking a waiting chest if no other is unlocking, and opens any other chest, for
    /// gems if its time is not up.
    void TimedRewardChestSlotAction(int slot);

    void RequestStartUnlockingChest(int slot, std::int64_t estimatedServerTimestamp);
    void RequestOpenChest(int slot, std::int64_t estimatedServerTimestamp);
};

}  // namespace Brimvale
