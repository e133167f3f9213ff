/*
 * Holds the parts of a shop card and the setters that fill them. The flags and the rarity go
 * through Push under a name, while texts, pictures and visibility are written straight to the
 * referenced objects. Nothing is kept here beside those references.
 */
#pragma once

#include "widgets/common/animated_widget.h"

namespace Brimvale {

class VirtualGoodsDisplay;

/// One card of the shop.
class VisualShopItem final : public AnimatedWidget {
public:
    Engine::Ref<VirtualGoodsDisplay> ItemCost;
    ButtonRef BuyButton;

    void SetIsAvailable(bool value) { Push("IsAvailable", value); }
    void SetIsAffordable(bool value) { Push("IsAffordable", value); }
    void SetIsPurchased(bool value) { Push("IsPurchased", value); }
    void SetIsPurchasePending(bool value) { Push("IsPurchasePending", value); }
    /// 0 for a good that is no car.
    void SetItemRarity(int rarity) { Push("ItemRarity", rarity); }

    // Read back from the element itself, not from a stored flag, so a card without that element
    // answers false.
    bool NewStuffAvailable() const { return newStuffElement && newStuffElement->ActiveSelf(); }
    void SetNewStuffAvailable(bool value) { SetShown(newStuffElement, value); }
    /// Shows the store price instead of the cost in goods.
    void SetIsIAP(bool value);
    // Sets the text alone; the switch to this price is made by SetIsIAP.
    void SetIapItemCostText(std::string_view text) { SetText(iapItemCost, text); }
    void SetItemImage(SpritePtr picture) { SetPicture(itemImage, std::move(picture)); }
    void SetItemName(std::string_view text) { SetText(itemName, text); }
    void SetItemDescription(std::string_view text) { SetText(itemDescription, text); }

    void Describe(Engine::Fields& f) override;

private:
    Engine::Animator* FindAnimator() override;

    ImageRef itemImage;
    LabelRef itemName;
    LabelRef itemDescription;
    ObjectRef itemCostWrapper;
    ObjectRef newStuffElement;
    ObjectRef iapItemCostWrapper;
    LabelRef iapItemCost;
};

}  // namespace Brimvale
