/*
 * Reads the last opened chest from the account and acknowledges it; the same test that reports
 * pending items decides whether goods are handed out.
 */
#include "menus/screens/view_last_chest_items_state.h"

#include "core/game.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"

namespace Brimvale {

bool ViewLastChestItemsState::HasOpenedRewardChestItemsToAcknowledge() const {
    return Account().LastOpenedRewardChestItems.HasOpenedRewardChestItemsToAcknowledge();
}

std::optional<VirtualGoods> ViewLastChestItemsState::GetLastOpenedRewardChestItems() const {
    if (!HasOpenedRewardChestItemsToAcknowledge()) return std::nullopt;
    return Account().LastOpenedRewardChestItems.goods;
}

void ViewLastChestItemsState::AcknowledgeSeenLastOpenedRewardChestItems() {
    // Marks the local account before the backend is asked, so the flag is already set while the
    // request is under way.
    Account().LastOpenedRewardChestItems.claimed = true;
    RefreshAccountAfter(Game.Backend.AcknowledgeSeenLastOpenedRewardChestItems());
}

}  // namespace Brimvale
