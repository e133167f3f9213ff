/*
 * Binds a shop card's parts to their string keys, finds its animator on first use and swaps its
 * two price blocks.
 */
#include "widgets/shop/visual_shop_item.h"

#include "widgets/common/ui.h"
#include "widgets/shop/virtual_goods_display.h"

namespace Brimvale {

void VisualShopItem::Describe(Engine::Fields& f) {
    AnimatedWidget::Describe(f);
    f("itemImage", itemImage);
    f("itemName", itemName);
    f("itemDescription", itemDescription);
    f("itemCostWrapper", itemCostWrapper);
    // The keys are spelled apart from the members: ItemCost is found under "itemCost", and
    // newStuffElement under "NewStuffElement".
    f.Required("itemCost", ItemCost);
    f.Required("buyButton", BuyButton);
    f("NewStuffElement", newStuffElement);
    f("iapItemCostWrapper", iapItemCostWrapper);
    f("iapItemCost", iapItemCost);
}

Engine::Animator* VisualShopItem::FindAnimator() {
    // A null result is not remembered, so the next call searches the children again.
    if (!animator) animator = Object().GetComponentInChildren<Engine::Animator>();
    return animator;
}

void VisualShopItem::SetIsIAP(bool value) {
    SetShown(iapItemCostWrapper, value);
    SetShown(itemCostWrapper, !value);
}

}  // namespace Brimvale
