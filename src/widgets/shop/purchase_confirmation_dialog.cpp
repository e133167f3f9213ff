/*
 * Shows one good with its price or, if it is owned, for inspection, and carries out the purchase.
 * Show keeps the shop, a copy of the good and the animator values, which OnPurchase, OnClose and
 * OnEnable use later. A click on the purchase button runs OnPurchase, which buys unless the good
 * is owned and closes the dialog in either case. Purchase does not depend on that stored state, so
 * it also serves purchases made without the dialog.
 */
#include "widgets/shop/purchase_confirmation_dialog.h"

#include "core/game.h"
#include "core/util/format.h"
#include "menus/screens/shop_screen_state.h"
#include "services/account/player_account_details.h"
#include "services/store/iap_manager.h"
#include "widgets/cars/car_lookup.h"
#include "widgets/common/image_workaround.h"
#include "widgets/common/ui.h"
#include "widgets/shop/insufficient_funds_dialog.h"
#include "widgets/shop/shop_configuration.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {
namespace {

/// The promise of more energy is left out for a good that has already given it.
std::string_view WithoutEnergyPromise(std::string_view description) {
    constexpr std::string_view kPromise = "+1 to max Energy!";
    if (!description.starts_with(kPromise)) return description;
    // If nothing follows the promise, the search returns npos, which substr would reject with an
    // exception. Capping it at the size gives an empty text instead: "+1 to max Energy! Fast"
    // becomes "Fast", and the promise alone becomes "".
    return description.substr(std::min(description.find_first_not_of(" \r\n", kPromise.size()), description.size()));
}

// Lets a prefab omit an element: the caller skips it, and the log names what is absent.
bool IsSetOrWarn(const Engine::Component* element, const char* what) {
    if (!element)
        Engine::Log::Warning(Format("Virtual Good {0} object is not set in the confirmation dialog prefab!", what));
    return element != nullptr;
}

}  // namespace

void PurchaseConfirmationDialog::Describe(Engine::Fields& f) {
    f("VirtualGoodName", VirtualGoodName);
    f("VirtualGoodDescription", VirtualGoodDescription);
    f.Required("VirtualGoodCost", VirtualGoodCost);
    f("ButtonOkTextWrapper", ButtonOkTextWrapper);
    f("VirtualGoodImage", VirtualGoodImage);
    f.Required("PurchaseButton", PurchaseButton);
    f.Required("CloseButton", CloseButton);
    f("animators", animators);
    f("InsufficientFundsDialog", insufficientFundsDialog);
}

void PurchaseConfirmationDialog::Awake() {
    PurchaseButton->Clicked.Add([this] {
        OnPurchase();
        PurchaseButtonClicked();
    });
    CloseButton->Clicked.Add([this] {
        OnClose();
        CloseButtonClicked();
    });
}

void PurchaseConfirmationDialog::Show(ShopScreenState& shop, const VirtualGood& virtualGood,
                                      const std::optional<std::string>& realMoneyPriceForIAP,
                                      bool showAlreadyOwnedInspectionPopup) {
    shopScreen = &shop;
    // Enabling the object can push the previous good's values through OnEnable. The push at the
    // end of this method replaces them.
    Object().SetActive(true);
    ShowGood(virtualGood, showAlreadyOwnedInspectionPopup);
    if (realMoneyPriceForIAP) {
        VirtualGoodCost->SetRealMoneyPriceString(*realMoneyPriceForIAP);
    } else {
        VirtualGoodCost->SetAmount(&shop.Game.Player.accountDetails->VirtualGoods, &virtualGood.cost);
    }

    currentVirtualGood = virtualGood;
    isAffordable = shop.CanAfford(virtualGood);
    isAlreadyOwned = showAlreadyOwnedInspectionPopup;
    itemRarity = CarLookup(virtualGood.shortCode).Rarity();
    PushToAnimators();
}

void PurchaseConfirmationDialog::ShowGood(const VirtualGood& good, bool inspecting) {
    if (IsSetOrWarn(VirtualGoodName, "Name")) VirtualGoodName->SetText(good.name);
    if (IsSetOrWarn(VirtualGoodDescription, "Description")) {
        VirtualGoodDescription->SetText(inspecting ? WithoutEnergyPromise(good.description) : good.description);
    }
    if (IsSetOrWarn(VirtualGoodImage, "Image")) {
        Host2019ImageWorkaround::ChangeImage(VirtualGoodImage, ShopConfiguration::PictureOf(good.shortCode));
        // Checked after the change, so that an image left without a picture is hidden.
        SetShown(VirtualGoodImage, VirtualGoodImage->Picture != nullptr);
    }
    SetShown(VirtualGoodCost, !inspecting);
    SetShown(ButtonOkTextWrapper, inspecting);
}

// Reads the stored fields instead of taking arguments, so that OnEnable can repeat the last
// values.
void PurchaseConfirmationDialog::PushToAnimators() {
    for (const AnimatorRef& animator : animators) {
        animator->SetBool("IsAffordable", isAffordable);
        animator->SetBool("IsAlreadyOwned", isAlreadyOwned);
        animator->SetInteger("ItemRarity", itemRarity);
    }
}

void PurchaseConfirmationDialog::OnPurchase() {
    // Must come before OnClose, which destroys the good that Purchase refers to. After closing,
    // both fields are empty, so another call buys nothing.
    if (shopScreen && currentVirtualGood && !isAlreadyOwned) Purchase(*shopScreen, *currentVirtualGood);
    OnClose();
}

void PurchaseConfirmationDialog::OnClose() {
    currentVirtualGood.reset();
    shopScreen = nullptr;
    Object().SetActive(false);
}

// A store product skips the balance check, as it is paid for in real money. For other goods the
// balance is checked anew, because isAffordable dates from Show and is not set at all when the
// dialog was bypassed.
void PurchaseConfirmationDialog::Purchase(ShopScreenState& shop, const VirtualGood& good) {
    if (good.IAPItemRef) {
        // Also after a failure: the backend may have granted the goods although its answer was lost.
        const auto refresh = [&game = shop.Game](bool /*purchased*/) { game.RefreshAccount(); };
        // The callback refers to the game and to nothing in the dialog, which may be closed by the
        // time it runs. The game has to outlive the purchase.
        ShopConfiguration::Instance()->IAPManager->BuyProductId(good.shortCode, refresh);
    } else if (shop.CanAfford(good)) {
        shop.BuyVirtualGoodAction(good);
        CurrencySpentOnShopItem();
    } else {
        SetShown(insufficientFundsDialog, true);
    }
}

}  // namespace Brimvale
