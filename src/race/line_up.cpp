/*
 * Draws the opponents' cars by weight, lays out the starting grid and works out which item slots
 * are switched off. The three jobs share no data. A VehiclePicker remembers its earlier picks in
 * `chosen`, and these lower the weights of later ones, so the result of a draw depends on the
 * draws before it.
 */
#include "race/line_up.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "items/item.h"

namespace Brimvale {
namespace {

constexpr float kGridSpacing = 6;           // Metres, both ways.
constexpr float kFirstRowDistance = 8;      // Metres past the start line.
constexpr float kSameSlotTolerance = 0.1f;  // Metres.

}  // namespace

VehiclePicker::VehiclePicker(const TrackConfiguration& track, std::string playerVehicleID)
    : track(track), playerVehicleID(std::move(playerVehicleID)) {}

int VehiclePicker::TotalWeight() const {
    int total = 0;
    for (const auto& entry : track.VehicleSelectionWeightInfos) total += entry.Weight;
    return total;
}

std::string VehiclePicker::Pick(int draw) {
    // Duplicates among the opponents are let in only when the remaining weight without them is 0,
    // for example once each weighted car has been picked.
    const bool allowEnemyDuplicates = RemainingWeight(false) == 0;
    const int remaining = RemainingWeight(allowEnemyDuplicates);
    if (remaining > 0) {
        // Maps the draw to 1..remaining: with 2 left, a draw of 5 becomes 1. Weights 3 and 2 with
        // a draw of 4 leave 1 after the first entry and -1 after the second, so the second is
        // picked. An entry of weight 0 cannot end the walk, because `left` is still above 0 when
        // it is reached.
        int left = (draw - 1) % remaining + 1;
        for (const auto& entry : track.VehicleSelectionWeightInfos) {
            left -= WeightOf(entry, allowEnemyDuplicates);
            if (left <= 0) return chosen.emplace_back(entry.VehicleID);
        }
    }
    throw std::invalid_argument("The track \"" + track.TrackID + "\" has no car for its computer drivers.");
}

int VehiclePicker::WeightOf(const VehicleSelectionWeightInfo& entry, bool allowEnemyDuplicates) const {
    if (track.TryAvoidPlayerVehicleDuplicates && entry.VehicleID == playerVehicleID) {
        const bool hasAlternative = std::ranges::any_of(track.VehicleSelectionWeightInfos, [this](const auto& other) {
            return other.VehicleID != playerVehicleID;
        });
        // On a track that lists nothing but the player's car, that car keeps its weight, and
        // earlier picks of it do not matter.
        return hasAlternative ? 0 : entry.Weight;
    }
    const bool avoided = track.TryAvoidEnemyDuplicateVehicles && !allowEnemyDuplicates &&
                         std::ranges::find(chosen, entry.VehicleID) != chosen.end();
    return avoided ? 0 : entry.Weight;
}

int VehiclePicker::RemainingWeight(bool allowEnemyDuplicates) const {
    int total = 0;
    for (const auto& entry : track.VehicleSelectionWeightInfos) total += WeightOf(entry, allowEnemyDuplicates);
    return total;
}

std::vector<Math::Vector2> FreeStartingPositions(int racerCount, std::span<const Math::Vector2> ghostStarts) {
    const int columns = static_cast<int>(std::ceil(std::sqrt(racerCount)));
    const float leftmost = -0.5f * static_cast<float>(columns - 1) * kGridSpacing;
    std::vector<Math::Vector2> free;
    for (int slot = 0; slot < racerCount; ++slot) {
        const int column = slot % columns;
        // Multiplying before the integer division sets neighbouring columns back by half a turn.
        // Four racers get 2 columns and rows 0, 1, 2, 3, so x alternates between -3 and 3 while y
        // runs 8, 14, 20, 26.
        const int row = 2 * slot / columns;
        const Math::Vector2 position(leftmost + static_cast<float>(column) * kGridSpacing,
                                     kFirstRowDistance + static_cast<float>(row) * kGridSpacing);
        const auto isHere = [&](Math::Vector2 ghost) { return (ghost - position).magnitude() < kSameSlotTolerance; };
        if (std::ranges::none_of(ghostStarts, isHere)) free.push_back(position);
    }
    return free;
}

int SolveItemDisableMask(const Item::ItemSet& items, std::span<const Item::ItemName> allowedItemNames) {
    int mask = 0;
    int slot = 0;
    for (const auto& item : items) {
        if (!item || std::ranges::find(allowedItemNames, item->Name) == allowedItemNames.end())
            mask |= Item::SlotBit(slot);
        // Empty slots count too, so that the bit matches the slot: allowed, empty, forbidden sets
        // bits 1 and 2.
        ++slot;
    }
    return mask;
}

}  // namespace Brimvale
