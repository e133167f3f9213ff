#pragma once

#include "engine/base/random.h"
#include "race/input/battle_input.h"

namespace Brimvale {

class BattlePlayer;
class BattleState;

/// A computer driver. Like everyone else it does not steer: it brakes for the bend ahead, drifts once the car is
/// sliding anyway, and now and then presses an item. While it drives skilfully the race overrules it with learned
/// hints.
class AIBattleInput final : public IBattleInput {
public:
    /// A driver's character. The four traits run from 0 to 1.
    struct AIConfiguration {
        /// The character that the others are variations of.
        static constexpr AIConfiguration Optimal() { return {100, 0.339478f, 0.706815f, 0.4876616f, 0.5750566f}; }
        /// Each trait lies within a quarter of `range` of the basis.
        static AIConfiguration Random(int skillLevelPercentage, Engine::Random& random, float range,
                                      const AIConfiguration& basis);

        int SkillLevelPercentage = 0;  ///< The share of the time in which it drives skilfully.
        float Foresight = 0;           ///< How far ahead it reads the racing line.
        float TurnFear = 0;            ///< Higher is faster through bends.
        float Aggression = 0;          ///< How far above the ideal speed it keeps boosting.
        float Reactions = 0;           ///< How far above the ideal speed it starts braking.
    };

    /// The racer in slot `playerIndex` need not exist until the first tick.
    AIBattleInput(const BattleState& battleState, int playerIndex, const AIConfiguration& aiConfig, int numItems);

    void Tick() override;

    /// The speed (m/s) at which the driver dares to take a bend of this curvature (1/m).
    float CalculateMaxSpeed(float curvature) const;

    const AIConfiguration AIConfig;
    bool DriveSkillfully = false;
    bool UseOfDriftHintDisallowed = false;  ///< The car is drifting into an edge.

private:
    const BattlePlayer& Player() const;
    void UpdateSkillfullDrivingState();
    void UpdatePedals();
    void UpdateItemButtons();

    const BattleState& battleState;
    const int playerIndex;
    const float aimAheadDistance;      ///< m
    const float coeffFriction;         ///< m/s² of cornering that it trusts the tyres with.
    const float idealSpeedHighMargin;  ///< m/s
    const float idealSpeedLowMargin;   ///< m/s, zero or negative.
    Engine::Random random = Engine::Random::Shared().Fork();
    int itemUsageTickCount = 0;
    int skillfulDrivingSelectionCounter = 0;
};

}  // namespace Brimvale
