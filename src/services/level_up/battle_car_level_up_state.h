#pragma once

#include <cstdint>

namespace Brimvale {

/// What a racer's car level is worth in a race. Filled once at the start; the defaults change nothing.
struct BattleCarLevelUpState {
    int32_t AppliedCarLevel = -1;
    bool Gadget1Enabled = true;          ///< Item slot 0 is locked when false.
    bool Gadget2Enabled = true;          ///< Item slot 1 is locked when false.
    float SpeedMultiplier = 1;           ///< Top speed.
    float DriftBoostMultiplier = 1;      ///< The boost after a drift.
    float OffroadForceMultiplier = 1;    ///< The braking force of gravel.
    float HandlingMultiplier = 1;        ///< Resistance to skidding.
    float WheelieBoostMultiplier = 1;    ///< The boost of a wheelie.
    float GadgetRechargeMultiplier = 1;  ///< How fast items cool down.
    float StuntPointsMultiplier = 1;     ///< Stunt points awarded.

    float SkiddingMaxSpeedMultiplier() const { return HandlingMultiplier; }

    /// Never 0, since the duration it scales is divided by.
    float DriftingReducesSkiddingAfterDurationMultiplier() const {
        return HandlingMultiplier < 2 ? 2 - HandlingMultiplier : 0.001f;
    }
};

}  // namespace Brimvale
