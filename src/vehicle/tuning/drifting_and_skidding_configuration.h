#pragma once

#include <array>

namespace Brimvale {

/// The drift and skid tuning that all cars share.
///
/// Arrays are samples at even steps over 0..1. Rates are per second.
struct DriftingAndSkiddingConfiguration {
    static constexpr int NumSpeedClasses = 41;
    static constexpr int NumCurvatureClasses = 21;
    using SkidTable = std::array<std::array<float, NumSpeedClasses>, NumCurvatureClasses>;

    static const DriftingAndSkiddingConfiguration& Instance();

    // Finding the next bend: chords of the road ahead are compared with a near one.
    float DriftCurveDotThreshold = 0.5f;         ///< A chord that strays further sideways is a bend.
    float DriftCurvatureCheckVectorStart = 2;    ///< m ahead at which chords start.
    float DriftCurvatureCheckNearVectorEnd = 4;  ///< m ahead at which the near chord ends.
    float DriftCurvatureCheckFarVectorEnd = 12;  ///< m ahead at which the first far chord ends.

    // Skid: how far towards the outside of a bend the car aims, in road widths.
    float StartSkiddingAfterSpeed = 10;                             ///< m/s at the table's first column.
    float MaxSkiddingAtSpeed = 100;                                 ///< m/s at its last.
    float MinCurvatureForSkid = 0.022f;                             ///< Curvature dot at the table's first row.
    float MaxCurvatureForSkid = 0.21f;                              ///< Curvature dot at its last.
    float SkiddingTableFactor = 0.15f;                              ///< Skid per table unit.
    float SkidIncreaseSpeed = 0.3f;                                 ///< Rate at which skid builds.
    float SkidDecreaseSpeed = 1;                                    ///< Rate at which it fades.
    float DriftReducesSkiddingAfterDelay = 1;                       ///< Seconds of drifting before skid is cancelled.
    std::array<float, 1> DriftingMultiplierOnSkidding{1.5f};        ///< Over drift strength.
    std::array<float, 1> DriftingMultiplierOnSkiddingSpeed{1.35f};  ///< Over drift strength.
    std::array<float, 5> DriftReducesSkidding{0.1f, 0.15f, 0.2f, 0.25f, 0.3f};  ///< Per tick, over drift strength.
    /// Sideways shift of the steering target, over skid.
    std::array<float, 11> SkidOffsetCurve{0, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f, 1.05f, 1.1f};
    /// Skid in table units (0 to 9), by curvature class and then speed class.
    SkidTable SkiddingValuesForCurvatures = BuiltInSkidTable();

    // The drift itself.
    float MinSpeedForDrift = 20;                ///< mph to start a drift, but m/s where its force starts to grow.
    float MaxSpeedForDriftMaxForce = 70;        ///< m/s at which the force is full.
    float DriftForceMagnitudeAtMin = 0;         ///< N·s sideways per tick, whatever the mass.
    float DriftForceMagnitudeAtMax = 4000;      ///< N·s sideways per tick, whatever the mass.
    float DriftForceBackwardsFactor = 0.1f;     ///< Drag, as a share of the sideways force.
    float DriftEngineForceMaxReduction = 0.5f;  ///< Share of the engine force lost in a full drift.
    float DriftApplyFactorIncreaseSpeed = 1;
    float DriftApplyFactorDecreaseSpeed = 5;
    float DriftLaneFactorIncreaseSpeed = 0.2f;
    float DriftLaneFactorDecreaseSpeed = 0.2f;
    float DriftVisualFactorIncreaseSpeed = 3.5f;
    float DriftVisualFactorDecreaseSpeed = 5;
    float DriftOverEdgeAmount = 1.7f;  ///< Half road widths from the centre to the lane that a drift aims for.
    /// Weight of that lane, over the lane factor.
    std::array<float, 12> DriftEdgeAdjustCurve{0,     0.15f, 0.25f, 0.35f, 0.45f, 0.55f,
                                               0.65f, 0.75f, 0.85f, 0.95f, 1.05f, 1.15f};

    // The boost that a drift charges.
    float BoostAccumulatedDriftAfterFactor = 0.7f;  ///< Drift strength above which it charges.
    float AfterDriftBoostDurationFactor = 0.5f;     ///< Seconds of boost per second of charging.
    float AfterDriftBoostDurationMax = 1;           ///< s
    float AfterDriftBoostBonus = 10;                ///< Extra engine force, as a multiple of the normal one.

private:
    static SkidTable BuiltInSkidTable();
};

}  // namespace Brimvale
