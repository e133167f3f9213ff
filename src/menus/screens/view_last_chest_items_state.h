#pragma once

#include <optional>

#include "menus/flow/menu_state.h"
#include "services/account/virtual_goods.h"

namespace Brimvale {

/// Shows what the last opened chest held.
class ViewLastChestItemsState final : public MenuState {
public:
    using MenuState::MenuState;

    bool HasOpenedRewardChestItemsToAcknowledge() const;
    /// None once they have been acknowledged.
    std::optional<VirtualGoods> GetLastOpenedRewardChestItems() const;
    /// Takes effect at once, without waiting for the backend.
    void AcknowledgeSeenLastOpenedRewardChestItems();
};

}  // namespace Brimvale
