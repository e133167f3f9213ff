/*
 * Adds up what a path's levels give and converts targets to and from their names.
 * CalculateInitialEntry has to run after FinalResult and LevelUps are filled, because
 * CalculateCumulative starts from the Initial entry it derives.
 */
#include "services/level_up/level_up_path.h"

#include <algorithm>
#include <array>

namespace Brimvale {
namespace {

constexpr size_t kTargetCount = static_cast<size_t>(LevelUpTarget::NumLevelUpTargets);
// Indexed by enum value, so the order must match LevelUpTarget.
constexpr std::array<std::string_view, kTargetCount> kTargetNames = {
    "None",    "Speed",   "DriftBoost",        "Handling", "Offroad", "StuntPoints", "WheelieAcceleration",
    "Gadget1", "Gadget2", "GadgetRechargeRate"};

float Accumulate(float total, const LevelUpEntry& entry, LevelUpTarget target) {
    for (const LevelUpValue& value : entry.TargetValuePairs) {
        if (value.Target == target) total += value.Value;
    }
    return total;
}

}  // namespace

std::string_view LevelUpTargetName(LevelUpTarget target) {
    return kTargetNames.at(static_cast<size_t>(target));
}

LevelUpTarget ParseLevelUpTarget(std::string_view name) {
    const auto* match = std::ranges::find(kTargetNames, name);
    return match == kTargetNames.end() ? LevelUpTarget::None : static_cast<LevelUpTarget>(match - kTargetNames.begin());
}

void LevelUpPath::CalculateInitialEntry() {
    std::array<float, kTargetCount> values{};
    // A repeated target overwrites here, while repeated increments below add up.
    for (const auto& [target, value] : FinalResult.TargetValuePairs) values[static_cast<size_t>(target)] = value;
    for (const LevelUpEntry& entry : LevelUps) {
        // A final Speed of 10 with increments of 2 and 3 leaves an initial 5.
        for (const auto& [target, value] : entry.TargetValuePairs) values[static_cast<size_t>(target)] -= value;
    }
    Initial = {};
    // Starts at 1 to leave out None.
    for (size_t i = 1; i < kTargetCount; ++i) {
        Initial.TargetValuePairs.push_back({static_cast<LevelUpTarget>(i), values[i]});
    }
}

float LevelUpPath::CalculateCumulative(int level, LevelUpTarget target, bool considerInitialValues) const {
    float total = considerInitialValues ? Accumulate(0, Initial, target) : 0;
    // Negative levels become 0 before the cast, which would otherwise make them huge. With 10
    // increments, level 12 counts all 10.
    const size_t reached = std::min(static_cast<size_t>(std::max(level, 0)), LevelUps.size());
    for (size_t i = 0; i < reached; ++i) total = Accumulate(total, LevelUps[i], target);
    return total;
}

}  // namespace Brimvale
