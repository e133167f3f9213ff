/*
 * Keeps the shop's cards in step with the catalogue, the player's account and the purchases under
 * way. Events from the shop's logic state only record what changed and raise a flag; the next
 * frame update with a catalogue at hand then filters, sorts and refills the cards in one go. Cards
 * are kept by short code, so a refresh reuses them and destroys those no longer wanted. A tap goes
 * from the card to the purchase dialog, which is given the logic state to work with.
 */
#include "menus/presentation/visual_shop_screen_state.h"

#include <algorithm>

#include "core/game.h"
#include "core/util/text.h"
#include "engine/base/clock.h"
#include "engine/base/settings.h"
#include "menus/hub/menu_manager.h"
#include "menus/screens/shop_screen_state.h"
#include "services/account/player_account_details.h"
#include "services/store/iap_item.h"
#include "services/store/iap_manager.h"
#include "vehicle/tuning/car_configuration.h"
#include "widgets/cars/car_lookup.h"
#include "widgets/common/ui.h"
#include "widgets/shop/purchase_confirmation_dialog.h"
#include "widgets/shop/shop_configuration.h"
#include "widgets/shop/shop_screen.h"
#include "widgets/shop/virtual_goods_display.h"
#include "widgets/shop/visual_shop_item.h"

namespace Brimvale {

namespace {

constexpr std::string_view kHideInShopTag = "HIDEINSHOP";
// The rest of such a tag is a day of the year as a number, as in HIDE_AFTER_100.
constexpr std::string_view kHideAfterTagPrefix = "HIDE_AFTER_";
constexpr std::string_view kHideUntilTagPrefix = "HIDE_UNTIL_";
constexpr std::string_view kNoConfirmTag = "NOCONFIRM";
constexpr std::string_view kNameFromStoreTag = "NAME_FROM_IAP";
constexpr std::string_view kDescriptionFromStoreTag = "DESC_FROM_IAP";

/// The category and the place within it.
std::pair<std::string_view, int> ShelfPlaceOf(const VirtualGood& good) {
    // The category is a view into the configuration's own text, so the pair is good for sorting
    // and comparing but should not be kept. Pairs compare by category first, then by ordinal.
    const VirtualGoodExtraData* extra = ShopConfiguration::Instance()->GetExtraFields(good);
    if (!extra) return {"", 0};
    return {extra->Category, extra->Ordinal};
}

/// What the app store says about the good; none for a good that it does not sell.
const Sdk::ProductMetadata* StoreDataOf(const VirtualGood& good) {
    // Both the link to a store item and that item's metadata may be absent. The pointer leads into
    // the item, so it lasts no longer than the metadata there.
    return good.IAPItemRef && good.IAPItemRef->Metadata ? &*good.IAPItemRef->Metadata : nullptr;
}

/// Stores add the game's name to a product's title.
std::string NameFromStore(const VirtualGood& good, const Sdk::ProductMetadata& storeData) {
    constexpr std::string_view kGameName = "(Vexel)";
    std::string name = storeData.LocalizedTitle.empty() ? "(" + good.shortCode + ")" : storeData.LocalizedTitle;
    // After an erase the search goes on from the same place, as the following text has moved up to
    // it. This removes every occurrence and ends when none is left.
    for (size_t at = 0; (at = name.find(kGameName, at)) != std::string::npos;) name.erase(at, kGameName.size());
    return name;
}

}  // namespace

VisualShopScreenState::VisualShopScreenState(ShopScreenState& shopScreen)
    : MenuView(shopScreen.Game), shopScreen(shopScreen) {
    // These subscriptions last as long as the state and not just for a visit, so loads and
    // purchases that end while another screen is open are still recorded.
    subscriptions += shopScreen.OnVirtualGoodsLoadingStarted.Subscribe([this] { virtualGoodsListLoading = true; });
    subscriptions +=
        shopScreen.OnVirtualGoodsLoaded.Subscribe([this](const auto& goods) { VirtualGoodsLoaded(goods); });
    subscriptions += shopScreen.OnVirtualGoodPurchaseStarted.Subscribe(
        [this](const VirtualGood& good) { SetPurchasePending(good, true); });
    subscriptions += shopScreen.OnVirtualGoodPurchaseFailed.Subscribe(
        [this](const VirtualGood& good) { SetPurchasePending(good, false); });
    subscriptions += shopScreen.OnVirtualGoodPurchaseRefused.Subscribe(
        [](const BackendError& refusal) { Hub().OpenNetworkProblemDialog(refusal, nullptr, [] {}); });
    subscriptions += shopScreen.OnVirtualGoodPurchaseSucceeded.Subscribe([this](const VirtualGood& good) {
        SetPurchasePending(good, false);
        // A bought car becomes the selected one; other goods leave the selection alone.
        SelectIfCar(good.shortCode);
    });
}

void VisualShopScreenState::OnEnter() {
    MenuManager& hub = Hub();
    Engine::Settings& settings = Engine::Settings::Shared();
    // The flag is read before the next line sets it. The other way round, the tracks badge would
    // never show, not even on the first visit.
    SetShown(hub.ShopTracksNewStuffElement, settings.GetInt(MenuManager::VisitedShopString) <= 0);
    settings.SetInt(MenuManager::VisitedShopString, 1);
    SetShown(hub.ShopNewStuffElement, false);
    hub.HighlightShopScreenButton();

    ShopScreen& panel = *ShopConfiguration::Instance()->ShopScreen;
    SetShown(&panel, true);
    panel.SetIsLoading(virtualGoodsListLoading);
    // Asks for a refresh in the first frame of each visit, even if no event came in, so that a
    // change of date is picked up too.
    virtualGoodsListLoaded = true;
}

void VisualShopScreenState::OnExit() {
    SetShown(ShopConfiguration::Instance()->ShopScreen, false);
}

void VisualShopScreenState::VisualFrameUpdate(float /*frameDeltaTime*/) {
    // A store purchase raises no event of the shop's: it only brings a new account.
    const bool accountChanged = shownAccount.lock() != Game.Player.accountDetails;
    // Without a catalogue the flag stays raised, and the refresh waits for a later frame.
    if (!shopScreen.VirtualGoods || !(virtualGoodsListLoaded || accountChanged)) return;
    // Accounts are compared by identity: a new account object causes a refresh, a change inside
    // the same object does not. The weak pointer avoids keeping a replaced account alive.
    shownAccount = Game.Player.accountDetails;
    virtualGoodsListLoaded = virtualGoodsListLoading = false;
    UpdateVirtualGoodsList();
    ShopConfiguration::Instance()->ShopScreen->SetIsLoading(false);
}

void VisualShopScreenState::VirtualGoodsLoaded(const VirtualGoodList& goods) {
    virtualGoodsListLoaded = true;
    ShopConfiguration& shop = *ShopConfiguration::Instance();
    // The links to store items are renewed here, ahead of the refresh that reads names and prices
    // through them.
    if (shop.IAPManager) shop.IAPManager->UpdateVirtualGoodRefs(goods);
    shop.LoadedVirtualGoods = goods;
}

// Pending goods are known by short code, so a repeated start leaves a single entry and one end
// removes it. The raised flag brings the change to the card.
void VisualShopScreenState::SetPurchasePending(const VirtualGood& good, bool pending) {
    if (pending) {
        purchasePending.insert(good.shortCode);
    } else {
        purchasePending.erase(good.shortCode);
    }
    virtualGoodsListLoaded = true;
}

void VisualShopScreenState::SelectIfCar(const std::string& shortCode) {
    const auto& cars = Game::AllCarConfigs;
    const auto car = std::ranges::find_if(cars, [&](const auto& config) { return config->VehicleID == shortCode; });
    // The selection is a position in the list: a match on the third configuration gives 2.
    if (car != cars.end()) Game.LocalPlayerCarConfigIndex = static_cast<int>(car - cars.begin());
}

bool VisualShopScreenState::IsOnOffer(const VirtualGood& good, int dayOfYear) {
    bool hiddenByDate = false;
    for (const std::string_view tag : good.tags) {
        if (tag.starts_with(kHideAfterTagPrefix)) {
            // The named day itself is still on offer: with HIDE_AFTER_100 the good shows on day
            // 100 and is hidden on day 101. A day that cannot be parsed hides it.
            const auto lastDay = Text::Parse<int>(tag.substr(kHideAfterTagPrefix.size()));
            hiddenByDate = !lastDay || dayOfYear > *lastDay;
        } else if (tag.starts_with(kHideUntilTagPrefix)) {
            // The named day is the first on offer: with HIDE_UNTIL_50 the good is hidden on day 49
            // and shows on day 50.
            const auto firstDay = Text::Parse<int>(tag.substr(kHideUntilTagPrefix.size()));
            hiddenByDate = !firstDay || dayOfYear < *firstDay;
        }
    }
    return good.Enabled && !good.HasTag(kHideInShopTag) && !hiddenByDate;
}

void VisualShopScreenState::UpdateVirtualGoodsList() {
    // A copy of the list, so that filtering and sorting leave the logic state's catalogue as it
    // is.
    VirtualGoodList goods = *shopScreen.VirtualGoods;
    std::erase_if(goods, [today = Engine::Clock().LocalDayOfYear()](auto& good) { return !IsOnOffer(*good, today); });
    // The sort is stable, so goods with the same category and ordinal keep the catalogue's order.
    std::ranges::stable_sort(goods, {}, [](const auto& good) { return ShelfPlaceOf(*good); });

    // Starts with every card and loses those that find a shelf below. What remains belongs to
    // goods that are gone, hidden or in a category without a view. Being a copy, it can be walked
    // while currentShopItems is erased from.
    auto cardsToRemove = currentShopItems;
    for (const VirtualGoodsCategoryView& view : ShopConfiguration::Instance()->CategoryViews) {
        for (const auto& good : goods) {
            if (ShelfPlaceOf(*good).first != view.Category) continue;
            cardsToRemove.erase(good->shortCode);
            FillCard(CardFor(good->shortCode, *view.VirtualGoodsRoot), *good);
        }
    }
    for (const auto& [shortCode, card] : cardsToRemove) {
        Engine::Destroy(&card->Object());
        currentShopItems.erase(shortCode);
    }
}

VisualShopItem& VisualShopScreenState::CardFor(const std::string& shortCode, Engine::GameObject& shelf) {
    // An unknown short code gets an empty entry here, which the next lines fill.
    Engine::Ref<VisualShopItem>& card = currentShopItems[shortCode];
    if (!card) {
        card = &Engine::Instantiate(*ShopConfiguration::Instance()->ShopItemTemplate, &shelf);
        card->Object().Name = shortCode;
    }
    // A card that already existed moves along when its good has changed category.
    if (card->Object().Parent() != &shelf) card->Object().SetParent(&shelf);
    return *card;
}

void VisualShopScreenState::FillCard(VisualShopItem& card, const VirtualGood& good) {
    const VirtualGoods& held = Account().VirtualGoods;
    const Sdk::ProductMetadata* storeData = StoreDataOf(good);
    card.SetItemName(storeData && good.HasTag(kNameFromStoreTag) ? NameFromStore(good, *storeData) : good.name);
    card.SetItemDescription(storeData && good.HasTag(kDescriptionFromStoreTag) ? storeData->LocalizedDescription
                                                                               : good.description);
    // Stays empty for a good without store data, and reaches the dialog in that form.
    std::optional<std::string> storePrice;
    card.SetIsIAP(storeData != nullptr);
    if (storeData) {
        card.SetIapItemCostText(storePrice.emplace(storeData->LocalizedPriceString));
    } else {
        card.ItemCost->SetAmount(&held, &good.cost);
    }
    // Cards are filled again and again, so the handler of the last filling has to go first, or one
    // tap would run several.
    card.BuyButton->Clicked.Clear();
    // The good and its price are captured by value, so the handler does not depend on the list
    // built for this refresh.
    card.BuyButton->Clicked.Add([this, good, storePrice] { OnCardTapped(good, storePrice); });

    const int owned = held.AmountOrZero(good.shortCode);
    // With a maximum of 3, owning 2 leaves the good available and owning 3 does not.
    const bool available = owned < good.maxQuantity;
    card.SetIsAvailable(available);
    card.SetIsAffordable(shopScreen.CanAfford(good));
    card.SetIsPurchased(owned > 0);
    card.SetIsPurchasePending(purchasePending.contains(good.shortCode));
    card.SetItemRarity(CarLookup(good.shortCode).Rarity());
    if (const VirtualGoodExtraData* extra = ShopConfiguration::Instance()->GetExtraFields(good)) {
        card.SetItemImage(extra->Image);
        card.SetNewStuffAvailable(extra->ShouldBeHighlighted && available && owned <= 0);
    }
}

void VisualShopScreenState::OnCardTapped(const VirtualGood& good, const std::optional<std::string>& storePrice) {
    // Checked at the tap as well, since the card shows a pending purchase only after the next
    // refresh.
    if (purchasePending.contains(good.shortCode)) return;
    const int owned = Account().VirtualGoods.AmountOrZero(good.shortCode);
    // A good that can be owned once, and is, opens for viewing with no price. One with a maximum
    // of 5 does nothing once 5 are owned, while at 4 it can still be bought.
    const bool inspect = good.maxQuantity == 1 && owned == 1;
    if (!inspect && owned > 0 && owned >= good.maxQuantity) return;

    ShopButtonClicked();
    PurchaseConfirmationDialog& dialog = *ShopConfiguration::Instance()->PurchaseConfirmationDialog;
    if (inspect) {
        dialog.Show(shopScreen, good, std::nullopt, true);
    } else if (good.HasTag(kNoConfirmTag)) {
        dialog.PurchaseWithoutShowingConfirm(shopScreen, good);
    } else {
        dialog.Show(shopScreen, good, storePrice, false);
    }
}

}  // namespace Brimvale
