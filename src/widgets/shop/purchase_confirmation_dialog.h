#pragma once

#include <optional>

#include "engine/base/event.h"
#include "services/account/virtual_good.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class InsufficientFundsDialog;
class ShopScreenState;
class VirtualGoodsDisplay;

/// Asks before a good is bought, or shows one that is already owned.
/// Parameters of all its animators: "IsAffordable", "IsAlreadyOwned", "ItemRarity".
class PurchaseConfirmationDialog final : public Engine::Component {
public:
    // For sounds.
    static inline Engine::Event<> PurchaseButtonClicked;
    static inline Engine::Event<> CloseButtonClicked;
    static inline Engine::Event<> CurrencySpentOnShopItem;

    /// `realMoneyPriceForIAP` is the store's price, for a store product only.
    void Show(ShopScreenState& shop, const VirtualGood& virtualGood,
              const std::optional<std::string>& realMoneyPriceForIAP, bool showAlreadyOwnedInspectionPopup);
    void PurchaseWithoutShowingConfirm(ShopScreenState& shop, const VirtualGood& virtualGood) {
        Purchase(shop, virtualGood);
    }
    void OnPurchase();
    void OnClose();

    void Describe(Engine::Fields& f) override;

private:
    void Awake() override;
    void OnEnable() override { PushToAnimators(); }
    void Purchase(ShopScreenState& shop, const VirtualGood& good);
    void ShowGood(const VirtualGood& good, bool inspecting);
    void PushToAnimators();

    LabelRef VirtualGoodName;
    LabelRef VirtualGoodDescription;
    Engine::Ref<VirtualGoodsDisplay> VirtualGoodCost;
    ObjectRef ButtonOkTextWrapper;  ///< The purchase button's caption for an owned good.
    ImageRef VirtualGoodImage;
    ButtonRef PurchaseButton;
    ButtonRef CloseButton;
    std::vector<AnimatorRef> animators;
    Engine::Ref<InsufficientFundsDialog> insufficientFundsDialog;

    std::optional<VirtualGood> currentVirtualGood;  ///< A copy: the catalogue is replaced after each purchase.
    ShopScreenState* shopScreen = nullptr;
    bool isAffordable = false;
    bool isAlreadyOwned = false;
    int itemRarity = 0;
};

}  // namespace Brimvale
