/*
 * Works out what a car gains at a given level, using rules parsed from the game constants on first
 * need. Lookups by car go through FindPathForCar, which loads the rules, picks the car's path code
 * or the default one, and finds that path. Percentages from the path become fractions and then
 * race multipliers in CalculateBattleState. Gadgets are on or off: they go through
 * IsEnabledForCar, and the percentage functions throw for them.
 */
#include "services/level_up/car_level_up_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/logging/logger.h"

namespace Brimvale {
namespace {

constexpr std::string_view kDefaultPathShortCode = "LevelUpPathDefault";
constexpr float kPerCent = 0.01f;

}  // namespace

// A bonus of 20 percent becomes 0.2. If the target has a value multiplier of 0.5, the result is
// 0.1, which CalculateBattleState turns into a factor of 1.1; with no entry it stays 0.2.
float CarLevelUpManager::CalculateMappedValueMultiplier(std::string_view carShortCode, int level,
                                                        LevelUpTarget target) {
    // Must come before the lookup below, because this call is what loads the rules.
    const float fraction = CalculateActualBonusPercentageForCar(carShortCode, level, target) * kPerCent;
    const auto mapping = rules.ValueMultipliers.find(target);
    return mapping == rules.ValueMultipliers.end() ? fraction : fraction * mapping->second;
}

// Includes the path's initial values, as the race needs them; the shown percentage leaves them
// out.
float CarLevelUpManager::CalculateActualBonusPercentageForCar(std::string_view carShortCode, int level,
                                                              LevelUpTarget target) {
    return CalculateBonusPercentageForCarImpl(carShortCode, level, target, true);
}

float CarLevelUpManager::CalculateShownBonusPercentageForCar(std::string_view carShortCode, int level,
                                                             LevelUpTarget target) {
    return CalculateBonusPercentageForCarImpl(carShortCode, level, target, false);
}

bool CarLevelUpManager::IsEnabledForCar(std::string_view carShortCode, int level, LevelUpTarget target) {
    if (!IsGadget(target)) {
        throw std::invalid_argument(
            "CarLevelUpManager.IsEnabled can only be called for the boolean level up targets, such as gadgets.");
    }
    const LevelUpPath* path = FindPathForCar(carShortCode);
    // A negative cumulative value means locked, while 0 is already enough to enable the gadget. A
    // car without a path has its gadgets locked.
    return path && path->CalculateCumulative(level, target, true) >= 0;
}

const LevelUpEntry* CarLevelUpManager::GetLevelUpEntryForLevel(std::string_view carShortCode, int level) {
    const LevelUpPath* path = FindPathForCar(carShortCode);
    // Levels count from 1: a path with 10 entries accepts 1 to 10, and level 1 is entry 0. The
    // returned pointer leads into the rules and is valid only while they stay unchanged.
    if (!path || level < 1 || level > std::ssize(path->LevelUps)) return nullptr;
    return &path->LevelUps[static_cast<size_t>(level) - 1];
}

// When no path is found, the multipliers stay at 1 but both gadgets are disabled, unlike in a
// default BattleCarLevelUpState.
BattleCarLevelUpState CarLevelUpManager::CalculateBattleState(std::string_view carShortCode, int level) {
    const auto multiplier = [&](LevelUpTarget target) {
        return 1 + CalculateMappedValueMultiplier(carShortCode, level, target);
    };
    return {.AppliedCarLevel = level,
            .Gadget1Enabled = IsEnabledForCar(carShortCode, level, LevelUpTarget::Gadget1),
            .Gadget2Enabled = IsEnabledForCar(carShortCode, level, LevelUpTarget::Gadget2),
            .SpeedMultiplier = multiplier(LevelUpTarget::Speed),
            .DriftBoostMultiplier = multiplier(LevelUpTarget::DriftBoost),
            .OffroadForceMultiplier = multiplier(LevelUpTarget::Offroad),
            .HandlingMultiplier = multiplier(LevelUpTarget::Handling),
            .WheelieBoostMultiplier = multiplier(LevelUpTarget::WheelieAcceleration),
            .GadgetRechargeMultiplier = multiplier(LevelUpTarget::GadgetRechargeRate),
            .StuntPointsMultiplier = multiplier(LevelUpTarget::StuntPoints)};
}

std::string CarLevelUpManager::GetHumanReadableName(std::string_view levelUpShortCode) {
    InitializeIfNeeded();
    const auto name = rules.NamesByShortCode.find(levelUpShortCode);
    // An unknown code is logged and returned as its own name, so the caller still has a text to
    // show.
    if (name != rules.NamesByShortCode.end()) return name->second;
    logger.LogError(fmt::format("Level up name is missing for {}.", levelUpShortCode));
    return std::string(levelUpShortCode);
}

void CarLevelUpManager::InitializeIfNeeded() {
    if (initialized) return;
    if (const GlobalGameConstants* current = constants()) {
        rules = LevelUpRules::Parse(*current, logger);
        // Set only once the constants were there and parsing has returned. Until then each call
        // tries again, and logs again if the constants are still absent.
        initialized = true;
    } else {
        logger.LogError("Game constants have not been set up. Car level up manager will fail to initialize.");
    }
}

// Reads the rules without loading them, so InitializeIfNeeded must have run first. An empty path
// code is treated like a missing one.
std::string_view CarLevelUpManager::SolveLevelUpPathShortCodeForCar(std::string_view carShortCode) {
    const auto entry = rules.PathShortCodesByCar.find(carShortCode);
    if (entry != rules.PathShortCodesByCar.end() && !entry->second.empty()) return entry->second;
    logger.LogError(fmt::format(
        "Car {} has no level up path or the value is empty, defaulting to the default failsafe path.", carShortCode));
    return kDefaultPathShortCode;
}

const LevelUpPath* CarLevelUpManager::FindPathForCar(std::string_view carShortCode) {
    InitializeIfNeeded();
    const std::string_view pathShortCode = SolveLevelUpPathShortCodeForCar(carShortCode);
    const auto path = std::ranges::find(rules.Paths, pathShortCode, &LevelUpPath::ShortCode);
    // The default path gets no special treatment: if the rules lack it too, the result is null,
    // which callers must handle.
    if (path != rules.Paths.end()) return &*path;
    logger.LogError(fmt::format("Failed to find level up path with short code {}.", pathShortCode));
    return nullptr;
}

float CarLevelUpManager::CalculateBonusPercentageForCarImpl(std::string_view carShortCode, int level,
                                                            LevelUpTarget target, bool considerInitialValues) {
    if (IsGadget(target)) {
        throw std::invalid_argument(
            "CalculateBonusPercentageForCarImpl can only be called for the non-boolean level "
            "up targets (i.e. not the gadgets).");
    }
    const LevelUpPath* path = FindPathForCar(carShortCode);
    // No path counts as a bonus of 0 percent, so the car races with unchanged values.
    return path ? path->CalculateCumulative(level, target, considerInitialValues) : 0;
}

}  // namespace Brimvale
