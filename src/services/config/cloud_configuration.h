#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/conditions/serialized_condition.h"
#include "race/stunts/stunt_event_configuration.h"
#include "services/account/virtual_goods.h"

namespace Brimvale {

struct RewardCardTaskConfiguration {
    std::string ShortCode;
    std::string Title;
    std::string Description;
    std::string ProgressFormat;                            ///< {0} is the amount done and {1} the total.
    std::optional<Utils::SerializedCondition> Filter;      ///< Whether the task applies to what was raced last.
    std::optional<Utils::SerializedCondition> Imperative;  ///< Must keep holding, or the task starts over.
    std::optional<Utils::SerializedCondition> Condition;   ///< Completes the task.
    VirtualGoods RewardGoods;
};

struct RewardCardConfiguration {
    std::string ShortCode;
    std::string Title;
    std::string Description;
    std::vector<std::string> Tasks;  ///< Task short codes, in order.
    VirtualGoods RewardGoods;
    int64_t RotationStart = 0;     ///< Server seconds.
    int32_t RotationDuration = 0;  ///< Seconds that the card stays open in each cycle.
    int32_t RotationCycle = 0;     ///< Seconds between openings; 0 opens once and -1 is always open.
};

/// How one kind of chest is presented.
struct RewardChestVisualConfiguration {
    std::string ShortCode;
    std::string VisualImageName;  ///< Names an entry of the client's table of chest pictures.
    std::string Title;
    std::string Description;
};

/// One upgrade path as text: the line "FinalResult = ..." and then one line for each level.
struct CarLevelUpConfiguration {
    std::string ShortCode;
    std::vector<std::string> Levels;
};

struct CarBackendConfiguration {
    std::string ShortCode;                   ///< Of the car.
    std::string LevelUpPath;                 ///< Short code of its upgrade path.
    std::vector<std::string> BaselineSpecs;  ///< Lines such as "Speed = 4", for the car inspector.
};

/// The rule lists that the server sends at sign-in, each in the server's order.
struct CloudConfiguration {
    std::vector<StuntEventConfiguration> StuntEvents = {};
    std::vector<RewardCardTaskConfiguration> RewardCardTasks = {};
    std::vector<RewardCardConfiguration> RewardCards = {};
    std::vector<RewardChestVisualConfiguration> RewardChestVisuals = {};
    std::vector<CarLevelUpConfiguration> CarLevelUps = {};
    std::vector<CarBackendConfiguration> CarBackendConfigurations = {};
};

}  // namespace Brimvale
