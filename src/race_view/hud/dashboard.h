#pragma once

#include "race_view/hud/stunt_reason_ticker.h"

namespace Brimvale {

class BattleCarPhysics;
class BattleState;
struct RaceHudReferences;

/// The figures of one race that change as the player drives: speedometer, boost, place, lap, time and stunt points.
class Dashboard {
public:
    /// What was last written to the display. It outlives a race, as the labels do, so a figure that the next race
    /// starts with is written only when it differs from the one still shown.
    struct Shown {
        int PlayerPlacement = 0;
        int LapsCompleted = 0;
        StuntReasonTicker StuntReasons;
    };

    /// `boostGaugeSize` is the height of a full gauge. `shown` must outlive this. Writes the first lap.
    Dashboard(const RaceHudReferences& hud, const BattleState& race, float boostGaugeSize, Shown& shown);

    void Update(float deltaTime);

private:
    static constexpr float InputFadeoutTime = 3;  ///< Seconds.

    void UpdateInputFadeout(float deltaTime);
    void UpdateSpeedometer(const BattleCarPhysics& car) const;
    void UpdateBoostGauge(const BattleCarPhysics& car) const;
    void UpdateRaceInfo(const BattlePlayer& racer);
    void UpdateStuntPoints(BattlePlayer& racer);

    const RaceHudReferences& hud;
    const BattleState& race;
    float boostGaugeSize;

    float inputFadeoutTimer = InputFadeoutTime;
    Shown& shown;
};

}  // namespace Brimvale
