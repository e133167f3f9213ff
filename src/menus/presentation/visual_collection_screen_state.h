#pragma once

#include <vector>

#include "engine/base/event.h"
#include "menus/presentation/menu_view.h"

namespace Brimvale {

class CollectionScreenState;
class ShopScreenState;
struct CarInfoEntry;

/// A card for every car, owned or not. The cards show the account as it was at the last entry or sort.
class VisualCollectionScreenState final : public MenuView {
public:
    /// The sort button goes between rarity and level only.
    enum class SortMode { Rarity, Level, Power };

    VisualCollectionScreenState(CollectionScreenState& collectionScreenState, ShopScreenState& shopScreenState);

    void OnEnter() override;
    void OnExit() override;

private:
    void OnSortClicked();
    void UpdateCarCards(bool reuseExistingGOs);
    std::vector<CarInfoEntry> SortedEntries() const;
    void AddCarCard(const CarInfoEntry& entry) const;
    void UpdateCarCardAndMoveToLast(const CarInfoEntry& entry) const;

    ShopScreenState& shopScreenState;  ///< Its catalogue has the cars' long descriptions.
    SortMode sortMode = SortMode::Rarity;
    Engine::Subscription sortButton;
};

}  // namespace Brimvale
