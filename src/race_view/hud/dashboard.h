#pragma once

#include <optional>

#include "race_view/hud/stunt_reason_ticker.h"

namespace Brimvale {

class BattleCarPhysics;
class BattleState;
struct RaceHudReferences;

/// The figures of one race that change as the player drives: speedometer, boost, place, lap, time and stunt points.
class Dashboard {
public:
    /// `boostGaugeSize` is the height of a full gauge.
    Dashboard(const RaceHudReferences& hud, const BattleState& race, float boostGaugeSize)
        : hud(hud), race(race), boostGaugeSize(boostGaugeSize) {}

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
    std::optional<int> prevPlayerPlacement;
    std::optional<int> prevLapsCompleted;
    StuntReasonTicker stuntReasons;
};

}  // namespace Brimvale
