#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/base/event.h"
#include "menus/presentation/menu_view.h"
#include "services/account/virtual_good.h"
#include "widgets/common/ui_types.h"

namespace Brimvale {

class ShopScreenState;
class VisualShopItem;
struct PlayerAccountDetails;

/// Shelves the catalogue as cards, and hands taps on them to the purchase dialog. The cards outlast a visit, and are
/// brought up to date in the shop's first frame after something has changed.
class VisualShopScreenState final : public MenuView {
public:
    static inline Engine::Event<> ShopButtonClicked;  ///< For the sound.

    explicit VisualShopScreenState(ShopScreenState& shopScreen);

    void OnEnter() override;
    void OnExit() override;
    void VisualFrameUpdate(float frameDeltaTime) override;

    /// Whether the good is enabled and no tag hides it on that day of the year. Of several date tags the last decides.
    static bool IsOnOffer(const VirtualGood& good, int dayOfYear);

private:
    void VirtualGoodsLoaded(const VirtualGoodList& goods);
    void SetPurchasePending(const VirtualGood& good, bool pending);
    void SelectIfCar(const std::string& shortCode);
    void UpdateVirtualGoodsList();
    VisualShopItem& CardFor(const std::string& shortCode, Engine::GameObject& shelf);
    void FillCard(VisualShopItem& card, const VirtualGood& good);
    void OnCardTapped(const VirtualGood& good, const std::optional<std::string>& storePrice);

    ShopScreenState& shopScreen;
    bool virtualGoodsListLoading = false;
    bool virtualGoodsListLoaded = false;               ///< The cards are due to be rebuilt.
    std::weak_ptr<PlayerAccountDetails> shownAccount;  ///< What the cards' prices were held against.
    std::map<std::string, Engine::Ref<VisualShopItem>> currentShopItems;
    std::set<std::string> purchasePending;
    Engine::Subscriptions subscriptions;
};

}  // namespace Brimvale
