/*
 * Works out a car's level by spending the owned copies on the costs of its rarity, one level after
 * another.
 */
#include "services/level_up/vehicle_level_up.h"

#include <cstdint>
#include <stdexcept>

#include "core/global_game_constants.h"

namespace Brimvale::VehicleLevelUp {

const std::vector<int>& GetLevelUpList(const GlobalGameConstants& constants, int rarity) {
    switch (rarity) {
        case 1: return constants.LevelUpCost1;
        case 2: return constants.LevelUpCost2;
        case 3: return constants.LevelUpCost3;
        case 4: return constants.LevelUpCost4;
        case 5: return constants.LevelUpCost5;
        default: throw std::invalid_argument("Out of bounds rarity argument given to GetLevelUpList.");
    }
}

LevelUpInfo SolveLevelUpInfo(const GlobalGameConstants& constants, int rarity, int ownedCarCount) {
    int level = 0;
    int64_t spare = ownedCarCount;
    // With costs of 2, 4 and 10, seven copies pay for two levels and leave 1 of the 10 for the
    // third.
    for (const int cost : GetLevelUpList(constants, rarity)) {
        if (spare < cost) return {level, static_cast<int>(spare), cost};
        spare -= cost;
        ++level;
    }
    // Every cost is paid. Spare copies are not reported, and the zero requirement marks the top
    // level.
    return {.level = level};
}

}  // namespace Brimvale::VehicleLevelUp
