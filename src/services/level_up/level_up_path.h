#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Brimvale {

/// What a level can improve. The names are the words of the server's level lines.
enum class LevelUpTarget {
    None,
    Speed,
    DriftBoost,
    Handling,
    Offroad,
    StuntPoints,
    WheelieAcceleration,
    Gadget1,
    Gadget2,
    GadgetRechargeRate,
    NumLevelUpTargets,
};

std::string_view LevelUpTargetName(LevelUpTarget target);

/// The target of that exact name, or None.
LevelUpTarget ParseLevelUpTarget(std::string_view name);

/// Gadgets are switched on or off; every other target is a percentage.
constexpr bool IsGadget(LevelUpTarget target) {
    return target == LevelUpTarget::Gadget1 || target == LevelUpTarget::Gadget2;
}

struct LevelUpValue {
    LevelUpTarget Target = LevelUpTarget::None;
    float Value = 0;  ///< A percentage, or +1 or -1 for a gadget.

    bool operator==(const LevelUpValue&) const = default;
};

struct LevelUpEntry {
    std::vector<LevelUpValue> TargetValuePairs;  ///< A target may occur more than once.
};

/// What each level gives the cars that follow this path.
struct LevelUpPath {
    std::string ShortCode;
    LevelUpEntry Initial;                ///< The values at level 0, one for each target.
    LevelUpEntry FinalResult;            ///< The totals at the last level.
    std::vector<LevelUpEntry> LevelUps;  ///< The increments of levels 1, 2 and so on.

    /// Derives Initial: each target's final total less all its increments.
    void CalculateInitialEntry();

    /// The increments of a target up to a level, on top of its initial value if asked.
    float CalculateCumulative(int level, LevelUpTarget target, bool considerInitialValues) const;
};

}  // namespace Brimvale
