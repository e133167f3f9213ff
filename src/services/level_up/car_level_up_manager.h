#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/level_up/battle_car_level_up_state.h"
#include "services/level_up/level_up_rules.h"

namespace Brimvale {

class Game;

/// Answers what a car's level gives it. It loads the server's rules once, at the first question after they arrive.
/// A car without a path follows "LevelUpPathDefault"; without that too, it has no bonus and no gadgets.
class CarLevelUpManager {
public:
    /// Gives the game constants, or null while there are none.
    using ConstantsSource = std::function<const GlobalGameConstants*()>;

    explicit CarLevelUpManager(Game& game);
    CarLevelUpManager(ConstantsSource constants, ILogger& logger) : constants(std::move(constants)), logger(logger) {}

    /// The bonus as the race applies it: 0.1 means 1.1 times. This and the percentages throw for a gadget.
    float CalculateMappedValueMultiplier(std::string_view carShortCode, int level, LevelUpTarget target);

    /// The percentage including the path's initial value.
    float CalculateActualBonusPercentageForCar(std::string_view carShortCode, int level, LevelUpTarget target);

    /// The percentage gained by levelling, which is what the menus show.
    float CalculateShownBonusPercentageForCar(std::string_view carShortCode, int level, LevelUpTarget target);

    /// Whether a gadget is unlocked. Throws for any other target.
    bool IsEnabledForCar(std::string_view carShortCode, int level, LevelUpTarget target);

    /// What reaching that level gave, or null.
    const LevelUpEntry* GetLevelUpEntryForLevel(std::string_view carShortCode, int level);

    /// Every multiplier and gadget switch of a car at a level.
    BattleCarLevelUpState CalculateBattleState(std::string_view carShortCode, int level);

    /// The display name of a target, or the code itself when the server sent none.
    std::string GetHumanReadableName(std::string_view levelUpShortCode);

    static LevelUpTarget ParseTargetEnum(std::string_view name) { return ParseLevelUpTarget(name); }
    static bool IsBooleanTargetType(LevelUpTarget target) { return IsGadget(target); }

private:
    void InitializeIfNeeded();
    std::string_view SolveLevelUpPathShortCodeForCar(std::string_view carShortCode);
    const LevelUpPath* FindPathForCar(std::string_view carShortCode);
    float CalculateBonusPercentageForCarImpl(std::string_view carShortCode, int level, LevelUpTarget target,
                                             bool considerInitialValues);

    ConstantsSource constants;
    ILogger& logger;
    LevelUpRules rules;
    bool initialized = false;
};

}  // namespace Brimvale
