#pragma once

#include <vector>

namespace Brimvale {

struct GlobalGameConstants;

/// Cars level up by collecting copies of themselves.
namespace VehicleLevelUp {

struct LevelUpInfo {
    int level = 0;
    int collectedForNextLevel = 0;
    int nextLevelTotalRequirement = 0;  ///< 0 at the top level.

    bool operator==(const LevelUpInfo&) const = default;
};

/// The copies that each next level takes. Throws std::invalid_argument for a rarity outside 1 to 5.
const std::vector<int>& GetLevelUpList(const GlobalGameConstants& constants, int rarity);

LevelUpInfo SolveLevelUpInfo(const GlobalGameConstants& constants, int rarity, int ownedCarCount);

}  // namespace VehicleLevelUp
}  // namespace Brimvale
