#pragma once

#include <string>
#include <vector>

#include "foundation/curve.h"
#include "foundation/vector3.h"

namespace Brimvale {

/// How one car drives, and what it is called. Built from a `CarConfigurationSO` and never changed afterwards.
struct CarConfiguration {
    std::string VehicleID;
    std::string VehicleName;
    std::string VehicleDescription;
    std::string VehicleDifficulty;
    int VehicleRarity = 0;              ///< 1 (common) to 5.
    std::string VehicleAI = "Generic";  ///< Which learned hint tables drive it.
    bool Unlockable = false;

    float MaxSpeedMetersPerSec = 0;         ///< The end of the acceleration curve.
    std::vector<int> MaxGearSpeedsMPH;      ///< Top speed of each gear.
    Math::Easing::Curve AccelerationCurve;  ///< g per front wheel, over mph.
    Math::Easing::Curve BrakeCurve;         ///< m/s per wheel and tick, over the share of top speed.
    Math::Easing::Curve DownforceCurve;     ///< m/s², over the share of top speed.

    float Mass = 1000;                                     ///< kg
    float ImpactExtraMass = 1000;                          ///< kg that a ram hits with, per contact point.
    float TireFriction = 1;                                ///< Grip as a multiple of a wheel's load.
    Math::Vector3 ChassisDimensionsCS{1.9f, 0.75f, 1.5f};  ///< Width, height and length, m. Places the wheels.
    Math::Vector3 ColliderDimensions{3, 1, 2};             ///< Length, height and width against walls, m.

    float AimAheadDistance = 10;        ///< How far ahead the car steers to, m.
    float TractionChangeSmoothing = 1;  ///< 0..1: averages skid over 1 to 60 ticks.

    int SkiddingCurvatureOffset = 0;                     ///< Added to the skid table's row.
    int SkiddingSpeedOffset = 0;                         ///< Added to the skid table's column.
    float SkiddingMultiplier = 1;                        ///< Scales skid.
    float DriftingAffectOnSkiddingMultiplier = 1;        ///< Scales skid too, drifting or not.
    float DriftReducesSkiddingAfterDelayMultiplier = 1;  ///< Scales the wait before a drift cancels skid.

    float DriftForceBackwardsFactorMultiplier = 1;         ///< Scales the drag of a drift.
    float BoostAccumulatedDriftAfterFactorMultiplier = 1;  ///< Scales the drift strength at which charging starts.
    float AterDriftBoostDurationFactorMultiplier = 1;      ///< Scales how fast a drift charges.
    float AfterDriftBoostDurationMaxMultiplier = 1;        ///< Scales the longest boost.
    float AfterDriftBoostBonusMultiplier = 1;              ///< Scales the boost's extra engine force.
    float AfterDriftMaxSpeedBonusMultiplier = 1;           ///< Share added to the top speed during the boost.

    float WheelieModeBoostBonus = 0.5f;                    ///< Share added to the engine force in a wheelie.
    float WheelieModeMaxSpeedBonusMultiplier = 1;          ///< Scales a wheelie's extra top speed.
    int WheelieModeSkiddingCurvatureAdditionalOffset = 2;  ///< Added to the skid table's row in a wheelie.

    float GravelDecelerateForceAmountMultiplier = 1;  ///< Scales the drag of gravel.
    float StuntPointsMultiplier = 1;                  ///< Scales stunt points.

    const std::string& ShortCode() const { return VehicleID; }
};

}  // namespace Brimvale
