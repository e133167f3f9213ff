#pragma once

#include <optional>

#include "engine/base/event.h"
#include "race/ai/ai_battle_input.h"

namespace Brimvale {

/// Drives the local racer, in every race for as long as it lives. To the race it is still the player who drives.
class Autopilot {
public:
    enum class Style {
        Computer,  ///< Like the best computer driver, hints included, and uses each item as soon as it is ready.
        Throttle,  ///< Holds the throttle and nothing else.
    };

    explicit Autopilot(BattleState& race, Style style = Style::Computer);

private:
    void DriveLikeAComputer(IBattleInput& input);

    BattleState& race;
    std::optional<AIBattleInput> driver;  ///< For one race.
    Engine::Subscriptions subscriptions;
};

}  // namespace Brimvale
