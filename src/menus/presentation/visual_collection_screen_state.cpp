/*
 * Keeps one card per car, built from the goods in the account and the list of car configurations.
 * Entering the screen destroys old cards and creates new ones, while a click on the sort button
 * keeps the cards and only updates and reorders them. Both ways walk the same sorted entries, so
 * the reordering depends on cards made at entry. Leaving destroys the cards but keeps the chosen
 * sort mode.
 */
#include "menus/presentation/visual_collection_screen_state.h"

#include <algorithm>

#include "core/game.h"
#include "menus/hub/menu_manager.h"
#include "menus/screens/collection_screen_state.h"
#include "menus/screens/shop_screen_state.h"
#include "services/account/player_account_details.h"
#include "vehicle/tuning/car_configuration.h"
#include "widgets/cars/collection_car_info.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

using SortMode = VisualCollectionScreenState::SortMode;

// Anything but Level and Power ends up as Rarity, here and in CompareFor, so the label and the
// order agree.
const char* SortModeName(SortMode mode) {
    switch (mode) {
        case SortMode::Level: return "Level";
        case SortMode::Power: return "Power";
        case SortMode::Rarity: break;
    }
    return "Rarity";
}

// The deduced return type requires all three comparers to have the same type. Their result is read
// as a sign: below zero puts the first entry ahead.
auto CompareFor(SortMode mode) {
    switch (mode) {
        case SortMode::Level: return CarInfoEntry::CarInfoLevelCompareDesc;
        case SortMode::Power: return CarInfoEntry::CarInfoPowerCompareDesc;
        case SortMode::Rarity: break;
    }
    return CarInfoEntry::CarInfoRarityCompareDesc;
}

}  // namespace

VisualCollectionScreenState::VisualCollectionScreenState(CollectionScreenState& collectionScreenState,
                                                         ShopScreenState& shopScreenState)
    : MenuView(collectionScreenState.Game),
      shopScreenState(shopScreenState),
      sortButton(Hub().CollectionSortButtonClicked.Subscribe([this] { OnSortClicked(); })) {}

void VisualCollectionScreenState::OnEnter() {
    MenuManager& hub = Hub();
    hub.HighlightCollectionScreenButton();
    SetShown(hub.collectionScreenGO, true);
    UpdateCarCards(false);
    shopScreenState.RequestUpdateVirtualGoodsIfNeeded();
}

void VisualCollectionScreenState::OnExit() {
    MenuManager& hub = Hub();
    SetShown(hub.collectionScreenGO, false);
    DestroyChildren(hub.collectionScreenCarListContainer);
}

void VisualCollectionScreenState::OnSortClicked() {
    sortMode = sortMode == SortMode::Rarity ? SortMode::Level : SortMode::Rarity;
    UpdateCarCards(true);
}

void VisualCollectionScreenState::UpdateCarCards(bool reuseExistingGOs) {
    MenuManager& hub = Hub();
    SetText(hub.collectionScreenSortLabel, SortModeName(sortMode));
    // Must happen before cards are added, or a second entry would show cars twice.
    if (!reuseExistingGOs) DestroyChildren(hub.collectionScreenCarListContainer);
    for (const CarInfoEntry& entry : SortedEntries()) {
        // Moving each card to the end in sorted order sorts the whole row. With cards A, B, C and
        // the wanted order C, A, B, the steps give A B C, then B C A, then C A B.
        reuseExistingGOs ? UpdateCarCardAndMoveToLast(entry) : AddCarCard(entry);
    }
}

std::vector<CarInfoEntry> VisualCollectionScreenState::SortedEntries() const {
    std::vector<CarInfoEntry> entries;
    // The goods hold more than cars, so the prefix picks out the cars. They go in first to keep
    // their real amounts.
    for (const auto& [shortCode, amount] : Account().VirtualGoods) {
        if (shortCode.starts_with("CAR_"))
            entries.push_back(CarInfoEntry::CreateEntry(*Game.GameConstants, shortCode, amount));
    }
    for (const auto& car : Game::AllCarConfigs) {
        // A car already listed is skipped, so an owned car with amount 3 keeps its 3 and does not
        // gain a second entry with 0.
        if (std::ranges::find(entries, car->VehicleID, &CarInfoEntry::ShortCode) != entries.end()) continue;
        entries.push_back(CarInfoEntry::CreateEntry(*Game.GameConstants, car->VehicleID, 0));
    }
    const auto compare = CompareFor(sortMode);
    // The sort is not stable: cars that compare as equal may change places between two sorts.
    std::ranges::sort(entries, [compare](const auto& a, const auto& b) { return compare(a, b) < 0; });
    return entries;
}

void VisualCollectionScreenState::AddCarCard(const CarInfoEntry& entry) const {
    const MenuManager& hub = Hub();
    Engine::GameObject& card =
        Engine::Instantiate(*hub.collectionScreenCarTemplate, hub.collectionScreenCarListContainer);
    card.Name = entry.ShortCode;
    Engine::Ref(card.GetComponent<CollectionCarInfo>())
        ->ApplyCarInfo(Game.GameConstants, *Game.CarLevelUpManager, entry);
}

// An entry without a matching card is passed over, and no card is created for it.
void VisualCollectionScreenState::UpdateCarCardAndMoveToLast(const CarInfoEntry& entry) const {
    for (Engine::GameObject* child : Hub().collectionScreenCarListContainer->Children()) {
        auto* card = child->GetComponent<CollectionCarInfo>();
        if (!card || card->CarShortCode() != entry.ShortCode) continue;
        card->ApplyCarInfo(Game.GameConstants, *Game.CarLevelUpManager, entry);
        // Leaves at once, so the loop does not walk on through children it has just rearranged.
        return child->SetAsLastSibling();
    }
}

}  // namespace Brimvale
