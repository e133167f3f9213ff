#pragma once

#include <optional>
#include <string>

#include "core/conditions/serialized_condition.h"

namespace Brimvale {

/// A rule for stunt points, as the backend sends it. Each default is the value used when the member is missing.
struct StuntEventConfiguration {
    std::string ShortCode = "NONE";  ///< Unique: it keys the rule's state during a race.
    std::string Trigger = "None";    ///< The name or number of a StuntPointsManager::StuntEventTrigger.
    int Amount = 0;                  ///< Points per event, or per second for a trigger that is a duration.
    std::string Reason;              ///< Shown with the points.
    std::optional<Utils::SerializedCondition> Condition;
};

}  // namespace Brimvale
