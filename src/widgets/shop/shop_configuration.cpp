/*
 * Holds what the designer set up for the shop and looks up the extra data of a good by its short
 * code. Start hands the product collection to the store manager, and PictureOf gives other widgets
 * a picture without their needing the instance.
 */
#include "widgets/shop/shop_configuration.h"

#include "services/store/iap_manager.h"
#include "widgets/common/ui.h"
#include "widgets/shop/purchase_confirmation_dialog.h"
#include "widgets/shop/shop_screen.h"
#include "widgets/shop/visual_shop_item.h"

namespace Brimvale {

void VirtualGoodExtraData::Describe(Engine::Fields& f) {
    f.Required("ShortCode", ShortCode);
    f("Image", Image);
    f("Category", Category);
    f("Ordinal", Ordinal);
    f("ShouldBeHighlighted", ShouldBeHighlighted);
}

void VirtualGoodsCategoryView::Describe(Engine::Fields& f) {
    f.Required("Category", Category);
    f.Required("VirtualGoodsRoot", VirtualGoodsRoot);
}

void ShopConfiguration::Describe(Engine::Fields& f) {
    f("shopScreen", ShopScreen);
    f("shopItemTemplate", ShopItemTemplate);
    f("PurchaseConfirmationDialog", PurchaseConfirmationDialog);
    f("categoryViews", CategoryViews);
    f("virtualGoods", virtualGoods);
    f("IAPManager", IAPManager);
    f("IAPItemCollection", IAPItemCollection);
}

void ShopConfiguration::Start() {
    // The class name is qualified because the member of the same name hides it.
    if (!IAPManager) IAPManager = Object().GetComponent<Brimvale::IAPManager>();
    if (IAPManager) IAPManager->InitializePurchasing(IAPItemCollection);
}

const VirtualGoodExtraData* ShopConfiguration::GetExtraFields(std::string_view shortCode) const {
    // The first entry wins if a code is listed twice. The result points into the vector, so it
    // must not be kept across changes to the list.
    const auto found = std::ranges::find(virtualGoods, shortCode, &VirtualGoodExtraData::ShortCode);
    return found == virtualGoods.end() ? nullptr : &*found;
}

SpritePtr ShopConfiguration::PictureOf(std::string_view shortCode) {
    const ShopConfiguration* shop = Instance();
    const VirtualGoodExtraData* extra = shop ? shop->GetExtraFields(shortCode) : nullptr;
    return extra ? extra->Image : nullptr;
}

}  // namespace Brimvale
