/*
 * Passes the clicks of both buttons on to static events, which all instances share, and shows
 * whether the player can pay for the chest. UpdateCost has to be called again whenever the gems or
 * the cost change, as nothing here watches them.
 */
#include "widgets/chests/reward_chest_unlock_confirm_dialog.h"

#include "services/account/currency.h"
#include "widgets/common/ui.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {

void RewardChestUnlockConfirmDialog::Describe(Engine::Fields& f) {
    f("ChestImage", ChestImage);
    f.Required("ConfirmDescriptionText", ConfirmDescriptionText);
    f.Required("PurchaseButtonVirtualGoods", PurchaseButtonVirtualGoods);
    f.Required("PurchaseButton", PurchaseButton);
    f.Required("CloseButton", CloseButton);
    f.Required("purchaseButtonCanvasGroup", purchaseButtonCanvasGroup);
}

void RewardChestUnlockConfirmDialog::Start() {
    PurchaseButton->Clicked.Add([] { PurchaseButtonClicked(); });
    CloseButton->Clicked.Add([] { CloseButtonClicked(); });
}

void RewardChestUnlockConfirmDialog::SetPurchaseButtonInteractable(int64_t playerGems, int chestCost) {
    constexpr float kUnaffordableAlpha = 0.25f;
    // Having exactly the cost is enough: 50 gems buy a chest of 50, while 49 leave the button
    // dimmed and not interactable.
    const bool affordable = playerGems >= chestCost;
    PurchaseButton->Interactable = affordable;
    purchaseButtonCanvasGroup->Alpha = affordable ? 1 : kUnaffordableAlpha;
}

void RewardChestUnlockConfirmDialog::UpdateCost(int64_t updatedPlayerGems, int updatedCost) {
    PurchaseButtonVirtualGoods->UpdateAmount(Currency::kGems, updatedCost);
    SetPurchaseButtonInteractable(updatedPlayerGems, updatedCost);
}

}  // namespace Brimvale
