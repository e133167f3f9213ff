#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/vector2.h"
#include "items/item_name.h"
#include "items/item_set.h"
#include "race/track_configuration.h"

// Who drives what, and from where.
namespace Brimvale {

/// Chooses the opponents' cars for one race by the track's weights.
class VehiclePicker {
public:
    VehiclePicker(const TrackConfiguration& track, std::string playerVehicleID);

    int TotalWeight() const;

    /// Walks round the weights until `draw` (1 to TotalWeight) is used up. Cars that the track wants avoided weigh
    /// nothing, unless no other is left; a draw beyond the remaining weight wraps round and favours the first entries.
    std::string Pick(int draw);

private:
    int WeightOf(const VehicleSelectionWeightInfo& entry, bool allowEnemyDuplicates) const;
    int RemainingWeight(bool allowEnemyDuplicates) const;

    const TrackConfiguration& track;
    std::string playerVehicleID;
    std::vector<std::string> chosen;
};

/// The slots of a staggered grid from back to front (x: metres beside the median, y: metres along the road), without
/// those on which a ghost starts.
std::vector<Math::Vector2> FreeStartingPositions(int racerCount, std::span<const Math::Vector2> ghostStarts);

/// Sets the bit of every slot that does not hold one of the allowed items.
int SolveItemDisableMask(const Item::ItemSet& items, std::span<const Item::ItemName> allowedItemNames);

}  // namespace Brimvale
