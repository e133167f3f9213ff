#pragma once

#include <optional>

#include "engine/base/event.h"
#include "menus/flow/menu_state.h"
#include "services/account/virtual_good.h"
#include "services/backend/backend_error.h"

namespace Brimvale {

/// Holds the goods catalogue, which the collection uses too, and buys from it.
class ShopScreenState final : public MenuState {
public:
    using MenuState::MenuState;

    void OnEnter() override;

    /// Loads the catalogue unless it is there or on its way.
    void RequestUpdateVirtualGoodsIfNeeded();
    void UpdateVirtualGoodsList();
    /// Loads the catalogue without announcing it.
    Engine::Future<bool> UpdateVirtualGoodsListTask();

    /// Buys one. The outcome is announced once the account and the catalogue have been fetched anew.
    void BuyVirtualGoodAction(const VirtualGood& good);
    /// Whether the player can pay in a currency of its price, which a purchase then pays in (`PaymentFor`).
    bool CanAfford(const VirtualGood& good) const;

    std::optional<VirtualGoodList> VirtualGoods;  ///< Absent until it has been loaded once.

    Engine::Event<> OnVirtualGoodsLoadingStarted;
    Engine::Event<const VirtualGoodList&> OnVirtualGoodsLoaded;
    Engine::Event<const VirtualGood&> OnVirtualGoodPurchaseStarted;
    Engine::Event<const VirtualGood&> OnVirtualGoodPurchaseSucceeded;
    Engine::Event<const VirtualGood&> OnVirtualGoodPurchaseFailed;
    /// The server said no, and why; the purchase has also failed.
    Engine::Event<const BackendError&> OnVirtualGoodPurchaseRefused;

private:
    void OnPurchaseAnswered(const VirtualGood& good, const Engine::Future<bool>& purchase);

    bool virtualGoodsLoadingInProgress = false;
};

}  // namespace Brimvale
