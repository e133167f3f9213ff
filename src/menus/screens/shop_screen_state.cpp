#include "menus/screens/shop_screen_state.h"

#include "core/game.h"
#include "core/logging/logger.h"
#include "engine/base/log.h"
#include "services/account/payment.h"
#include "services/account/player_account_details.h"
#include "services/backend/backend.h"

namespace Brimvale {

void ShopScreenState::OnEnter() {
    if (!VirtualGoods) UpdateVirtualGoodsList();
}

void ShopScreenState::RequestUpdateVirtualGoodsIfNeeded() {
    if (!VirtualGoods && !virtualGoodsLoadingInProgress) UpdateVirtualGoodsList();
}

void ShopScreenState::UpdateVirtualGoodsList() {
    OnVirtualGoodsLoadingStarted();
    UpdateVirtualGoodsListTask().Then([](const auto& load) { load.Error(); });  // A fault has been dealt with.
}

Engine::Future<bool> ShopScreenState::UpdateVirtualGoodsListTask() {
    virtualGoodsLoadingInProgress = true;
    return Game.MainThread.Then(Game.Backend.GetVirtualGoodsList(), [this](const auto& list) {
        virtualGoodsLoadingInProgress = false;
        if (list.IsFaulted()) Game.HandleBackendError(list.Error());
        VirtualGoods = list.Value();
        Engine::LogExceptions([this] { OnVirtualGoodsLoaded(*VirtualGoods); });
        return true;
    });
}

void ShopScreenState::BuyVirtualGoodAction(const VirtualGood& good) {
    const auto onAnswer = [this, good](const auto& purchase) { OnPurchaseAnswered(good, purchase); };
    OnVirtualGoodPurchaseStarted(good);
    // The request names the one currency that pays, which is the one that showed the good as affordable.
    VirtualGood paying = good;
    if (const auto payment = PaymentFor(good, Account())) paying.cost = *payment;
    Game.MainThread.Then(Game.Backend.BuyVirtualGood(paying, 1), onAnswer);
}

void ShopScreenState::OnPurchaseAnswered(const VirtualGood& good, const Engine::Future<bool>& purchase) {
    const bool bought = purchase.Succeeded() && purchase.Value();
    Game.Logger().LogInfo((bought ? "Purchased: " : "Purchase failed: ") + good.name);
    if (const BackendError* refusal = AsBackendError(purchase.Error());
        refusal && refusal->ErrorKind == BackendError::Kind::Refused) {
        // The player stays in the shop, and sees the account as the server keeps it.
        OnVirtualGoodPurchaseRefused(*refusal);
        Game.RefreshAccount();
        return OnVirtualGoodPurchaseFailed(good);
    }
    if (purchase.Error()) {
        Game.HandleBackendError();
        return OnVirtualGoodPurchaseFailed(good);
    }
    // Also after a refusal, which may only mean that the answer was lost.
    Game.RefreshAccount();
    Game.MainThread.Then(UpdateVirtualGoodsListTask(), [this, good, bought](const auto& load) {
        load.Error();  // A fault has been dealt with.
        bought ? OnVirtualGoodPurchaseSucceeded(good) : OnVirtualGoodPurchaseFailed(good);
    });
}

bool ShopScreenState::CanAfford(const VirtualGood& good) const {
    return PaymentFor(good, Account()).has_value();
}

}  // namespace Brimvale
