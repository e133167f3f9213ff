/*
 * Builds the record of a player's progress with one car and supplies the orderings for lists of
 * such records. CreateEntry finds the rarity, turns the number of copies into a level, and derives
 * the power from both. The comparisons share one helper and differ only in key and direction.
 */
#include "widgets/cars/car_info_entry.h"

#include <tuple>

#include "engine/animation/parameters.h"
#include "services/level_up/vehicle_level_up.h"
#include "widgets/cars/car_lookup.h"

namespace Brimvale {
namespace {

constexpr int kAscending = 1;
constexpr int kDescending = -1;

// The tuple holds references into the entry, so it must not outlive the car it was made from.
auto RarityKey(const CarInfoEntry& car) {
    return std::tie(car.Rarity, car.Level, car.ShortCode);
}

auto LevelKey(const CarInfoEntry& car) {
    return std::tie(car.Level, car.Rarity, car.ShortCode);
}

auto PowerKey(const CarInfoEntry& car) {
    return std::tie(car.PowerValue, car.ShortCode);
}

template <class Key>
int Compare(const CarInfoEntry& a, const CarInfoEntry& b, Key key, int direction) {
    // Settled before the direction is applied; otherwise a descending order would put the cars
    // without copies first.
    if ((a.Amount == 0) != (b.Amount == 0)) return a.Amount == 0 ? 1 : -1;
    return key(a) == key(b) ? 0 : key(a) < key(b) ? -direction : direction;
}

}  // namespace

CarInfoEntry CarInfoEntry::CreateEntry(const GlobalGameConstants& gameConstants, const std::string& carShortCode,
                                       int ownedAmount) {
    const CarLookup car(carShortCode);
    // A lookup that fails reports rarity 0, so an unknown code is levelled as rarity 1 instead.
    const int rarity = car.Exists() ? car.Rarity() : 1;
    const auto progress = VehicleLevelUp::SolveLevelUpInfo(gameConstants, rarity, ownedAmount);
    return {.ShortCode = carShortCode,
            .Amount = ownedAmount,
            .Rarity = rarity,
            .Level = progress.level,
            .CollectedForNextLevel = progress.collectedForNextLevel,
            .NextLevelTotalRequirement = progress.nextLevelTotalRequirement,
            .PowerValue = CalculatePowerLevel(carShortCode, rarity, progress.level)};
}

int CarInfoEntry::CalculatePowerLevel(const std::string& carShortCode, int rarity, int level) {
    if (level == 0) return 0;
    // Rarity 2 at level 3 gives 3 * 9 + 100 = 127, plus the car's extra. The extra depends on the
    // code alone, so a car's own power still rises by 9 with each level.
    return level * (2 * rarity + 5) + 100 + static_cast<int>(Engine::ParameterId(carShortCode).Hash & 3);
}

int CarInfoEntry::CarInfoRarityCompareAsc(const CarInfoEntry& a, const CarInfoEntry& b) {
    return Compare(a, b, RarityKey, kAscending);
}

int CarInfoEntry::CarInfoRarityCompareDesc(const CarInfoEntry& a, const CarInfoEntry& b) {
    return Compare(a, b, RarityKey, kDescending);
}

int CarInfoEntry::CarInfoLevelCompareAsc(const CarInfoEntry& a, const CarInfoEntry& b) {
    return Compare(a, b, LevelKey, kAscending);
}

int CarInfoEntry::CarInfoLevelCompareDesc(const CarInfoEntry& a, const CarInfoEntry& b) {
    return Compare(a, b, LevelKey, kDescending);
}

int CarInfoEntry::CarInfoPowerCompareAsc(const CarInfoEntry& a, const CarInfoEntry& b) {
    return Compare(a, b, PowerKey, kAscending);
}

int CarInfoEntry::CarInfoPowerCompareDesc(const CarInfoEntry& a, const CarInfoEntry& b) {
    return Compare(a, b, PowerKey, kDescending);
}

}  // namespace Brimvale
