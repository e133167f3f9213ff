#pragma once

#include <string>

namespace Brimvale {

struct GlobalGameConstants;

/// How far the player has got with one car.
struct CarInfoEntry {
    std::string ShortCode;
    int Amount = 0;  ///< Copies owned.
    int Rarity = 1;
    int Level = 0;  ///< 0 when not owned.
    int CollectedForNextLevel = 0;
    int NextLevelTotalRequirement = 0;  ///< 0 at the top level.
    int PowerValue = 0;

    static CarInfoEntry CreateEntry(const GlobalGameConstants& gameConstants, const std::string& carShortCode,
                                    int ownedAmount);
    /// Each car gets a fixed extra of 0 to 3, so that equals are rarely tied.
    static int CalculatePowerLevel(const std::string& carShortCode, int rarity, int level);

    // Three-way comparisons. Owned cars always come first; a descending order also reverses the tie-break by code.
    static int CarInfoRarityCompareAsc(const CarInfoEntry& a, const CarInfoEntry& b);
    static int CarInfoRarityCompareDesc(const CarInfoEntry& a, const CarInfoEntry& b);
    static int CarInfoLevelCompareAsc(const CarInfoEntry& a, const CarInfoEntry& b);
    static int CarInfoLevelCompareDesc(const CarInfoEntry& a, const CarInfoEntry& b);
    static int CarInfoPowerCompareAsc(const CarInfoEntry& a, const CarInfoEntry& b);
    static int CarInfoPowerCompareDesc(const CarInfoEntry& a, const CarInfoEntry& b);
};

}  // namespace Brimvale
