#pragma once

#include <optional>

#include "engine/scene/scene_singleton.h"
#include "services/account/virtual_good.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class IAPManager;
class PurchaseConfirmationDialog;
class ShopScreen;
class VisualShopItem;
struct IAPItemCollection;

/// How one good, car or currency is shown.
struct VirtualGoodExtraData {
    std::string ShortCode;
    SpritePtr Image;
    std::string Category;  ///< A good whose category has no view is not offered.
    int Ordinal = 0;       ///< Its place within the category.
    bool ShouldBeHighlighted = false;

    void Describe(Engine::Fields& f);
};

struct VirtualGoodsCategoryView {
    std::string Category;
    ObjectRef VirtualGoodsRoot;  ///< Holds the category's cards.

    void Describe(Engine::Fields& f);
};

/// The shop's parts in the scene, and the pictures of all goods. It also starts the app store.
class ShopConfiguration final : public Engine::SceneSingleton<ShopConfiguration> {
public:
    Engine::Ref<Brimvale::ShopScreen> ShopScreen;
    Engine::Ref<VisualShopItem> ShopItemTemplate;
    Engine::Ref<Brimvale::PurchaseConfirmationDialog> PurchaseConfirmationDialog;
    std::vector<VirtualGoodsCategoryView> CategoryViews;
    std::optional<VirtualGoodList> LoadedVirtualGoods;  ///< The catalogue that the shop loaded last.
    Engine::Ref<Brimvale::IAPManager> IAPManager;       ///< Defaults to the one on the same object.
    std::shared_ptr<Brimvale::IAPItemCollection> IAPItemCollection;

    /// None for a good that the designer has not listed.
    const VirtualGoodExtraData* GetExtraFields(std::string_view shortCode) const;
    const VirtualGoodExtraData* GetExtraFields(const VirtualGood& good) const { return GetExtraFields(good.shortCode); }
    static SpritePtr PictureOf(std::string_view shortCode);

    void Describe(Engine::Fields& f) override;

private:
    void Start() override;

    std::vector<VirtualGoodExtraData> virtualGoods;
};

}  // namespace Brimvale
