// A drift from request to release, and the boost that it charges.

#include "race/input/battle_input.h"
#include "vehicle/car/bullet_car_physics.h"
#include "vehicle/car/car_math.h"
#include "vehicle/rigid_body.h"
#include "vehicle/tuning/drifting_and_skidding_configuration.h"

namespace Brimvale {
namespace {

constexpr float kLongDriftThresholdSecs = 0.35f;
constexpr float kDirectionLockSecs = 0.2f;     ///< Until then the driver may still change sides.
constexpr float kMinDriftBoostToApply = 0.1f;  ///< s; a smaller charge is lost.

// Expects a direction of -1, 0 or 1; 0 leaves the factor as it is, neither growing nor fading.
void IncreaseDriftFactor(float& factor, float direction, float step) {
    if (direction == 0) return;
    if (factor * direction >= 0) {
        factor = MoveTowards(factor, direction, step);
        return;
    }
    // Changing sides goes twice as fast.
    factor += direction * 2 * step;
    // Keeps the faster rate from carrying over to the new side: -0.05 with direction 1 and step
    // 0.1 would reach 0.15, and is cut to 0.1.
    if (factor * direction > 0) factor = direction * step;
}

/// True when this step ends the factor.
bool DecreaseDriftFactor(float& factor, float step) {
    // A factor already at zero gives false, so the end is not reported again in later ticks.
    const bool ends = factor != 0 && std::abs(factor) < step;
    factor = MoveTowards(factor, 0, step);
    return ends;
}

/// Seconds of boost that a second of time uses up.
float BoostDrainRate(AICarCatchUpMode mode) {
    // The rate stretches a released boost: 1 s of charge lasts 10 s at 0.1, 2 s at 0.5 and 1 s at
    // the default.
    switch (mode) {
        case AICarCatchUpMode::CatchUpMajor: return 0.1f;
        case AICarCatchUpMode::SlowDownMajor: return 0.5f;
        default: return 1;
    }
}

}  // namespace

void BulletCarPhysics::UpdateCarDrifting(float deltaTimeSecs) {
    UpdateAirAndRoadTime(deltaTimeSecs);

    const Math::Vector3 velocity = carBody->GetLinearVelocity();
    const float speed = velocity.magnitude();
    // The sideways share of the speed: 3 m/s sideways and 4 m/s ahead give 3 / 5 = 0.6. A car at
    // rest gets 0 instead of a division by zero.
    LateralVelocityPctg = speed > 0 ? std::abs(Math::Vector3::Dot(velocity, CarRight())) / speed : 0;

    // A drift needs a bend ahead to start, but carries on over a straight.
    const bool mayDrift = carSpeedMPH > driftConfig.MinSpeedForDrift && !IsInWheelieMode &&
                          (RoadAheadCurvatureSignForDrift != 0 || IsDriftingRequested);
    // `mayDrift` has used last tick's value of this flag, so it must be worked out before this
    // assignment. That old value is what lets a drift outlast its bend.
    IsDriftingRequested = mayDrift && input.Drift();
    IsExplicitLeftDriftRequested = mayDrift && input.DriftLeft();
    IsExplicitRightDriftRequested = mayDrift && input.DriftRight();
    IsDriftingForceApplied = drift.ApplyForceFactor != 0;

    SecsSinceDriftStart = IsDriftingRequested ? SecsSinceDriftStart + deltaTimeSecs : 0;
    // Releasing the drift sets the time to 0, which also raises `DriftEnd` here; a tap too short
    // to pass the threshold raises neither event.
    SetAndReport(IsInLongDrift, SecsSinceDriftStart > kLongDriftThresholdSecs, DriftStart, DriftEnd);
}

void BulletCarPhysics::UpdateDriftFactors(float deltaTimeSecs) {
    if (IsDriftingRequested) {
        HandleDriftDirectionLocking();
        const float direction = GetCurrentDriftDirection();
        // The tail swings out at half speed once the side is locked.
        const float visualSpeed =
            driftConfig.DriftVisualFactorIncreaseSpeed / (drift.LockedDirectionSign != 0 ? 2.0f : 1.0f);
        IncreaseDriftFactor(drift.ApplyForceFactor, direction,
                            driftConfig.DriftApplyFactorIncreaseSpeed * deltaTimeSecs);
        IncreaseDriftFactor(drift.LaneFactor, direction, driftConfig.DriftLaneFactorIncreaseSpeed * deltaTimeSecs);
        IncreaseDriftFactor(drift.VisualFactor, direction, visualSpeed * deltaTimeSecs);
    } else {
        const bool forceEnded =
            DecreaseDriftFactor(drift.ApplyForceFactor, driftConfig.DriftApplyFactorDecreaseSpeed * deltaTimeSecs);
        DecreaseDriftFactor(drift.LaneFactor, driftConfig.DriftLaneFactorDecreaseSpeed * deltaTimeSecs);
        DecreaseDriftFactor(drift.VisualFactor, driftConfig.DriftVisualFactorDecreaseSpeed * deltaTimeSecs);
        // Just the end of the sideways push matters here; the lane and visual factors may fade out
        // sooner or later than it.
        HandleDriftDirectionUnlocking(forceEnded);
    }
    DriftingForceWithSign = drift.ApplyForceFactor;
    DriftingLaneSelection = drift.LaneFactor;
}

void BulletCarPhysics::ApplyDriftImpulse(float deltaTimeSecs) {
    // The duration restarts when the push has faded out, not when the driver lets go.
    // `HandleDriftDirectionLocking` times its lock by it.
    if (drift.ApplyForceFactor == 0) {
        DriftingDuration = 0;
        return;
    }
    const float ramp = Math::Util::Clamp01((car.SpeedMetersPerSec - driftConfig.MinSpeedForDrift) /
                                           (driftConfig.MaxSpeedForDriftMaxForce - driftConfig.MinSpeedForDrift));
    const float magnitude =
        Math::Util::Lerp(driftConfig.DriftForceMagnitudeAtMin, driftConfig.DriftForceMagnitudeAtMax, ramp);
    const float sideways = magnitude * drift.ApplyForceFactor;
    // `sideways` is negative in a left drift; the absolute value makes both sides brake alike.
    const float backwards =
        std::abs(sideways) * driftConfig.DriftForceBackwardsFactor * carConfig.DriftForceBackwardsFactorMultiplier;
    Push(CarRight() * sideways - CarForward() * backwards);
    DriftingDuration += deltaTimeSecs;
}

void BulletCarPhysics::HandleDriftDirectionLocking() {
    // The bend is sampled once per request, so a road that straightens or turns the other way does
    // not flip a drift under way.
    if (!drift.RoadCurvatureSignWasStored) {
        drift.RoadCurvatureSignAtStart = RoadAheadCurvatureSignForDrift;
        drift.RoadCurvatureSignWasStored = true;
    }
    if (drift.LockedDirectionSign == 0 && DriftingDuration > kDirectionLockSecs) {
        drift.LockedDirectionSign = GetCurrentDriftDirection();
    }
}

// The lock and the stored flag go in each tick without a request, so asking again while the push
// still fades samples the bend afresh. The sign itself stays until the push has ended.
void BulletCarPhysics::HandleDriftDirectionUnlocking(bool driftForceWasZeroed) {
    if (driftForceWasZeroed) drift.RoadCurvatureSignAtStart = 0;
    drift.LockedDirectionSign = 0;
    drift.RoadCurvatureSignWasStored = false;
}

// A locked side beats the driver's explicit choice, which beats the bend, and left wins if both
// sides are asked for. With neither a stored bend nor an explicit side the result is 0.
float BulletCarPhysics::GetCurrentDriftDirection() const {
    const bool isExplicit = IsExplicitLeftDriftRequested || IsExplicitRightDriftRequested;
    if (drift.RoadCurvatureSignAtStart == 0 && !isExplicit) return 0;
    if (drift.LockedDirectionSign != 0) return drift.LockedDirectionSign;
    if (isExplicit) return IsExplicitLeftDriftRequested ? -1 : 1;
    return SignOf(drift.RoadCurvatureSignAtStart);
}

// Charging comes before release, and the events come last so that they reflect this tick's boost
// time.
void BulletCarPhysics::HandleAfterDriftBoost(float deltaTimeSecs) {
    AccumulateAfterDriftBoost(deltaTimeSecs);
    ApplyAccumulatedAfterDriftBoost(deltaTimeSecs);
    SetAndReport(IsAfterDriftBoosting, drift.BoostApplyTime > 0, AfterDriftBoostStart, AfterDriftBoostEnd);
}

void BulletCarPhysics::AccumulateAfterDriftBoost(float deltaTimeSecs) {
    const float threshold =
        driftConfig.BoostAccumulatedDriftAfterFactor * carConfig.BoostAccumulatedDriftAfterFactorMultiplier;
    IsDriftBoostAccumulating = std::abs(drift.ApplyForceFactor) > threshold;
    DriftBoostAccumatedValueNormalized = 0;
    // The charge itself is kept when the push drops below the threshold; it waits in
    // `BoostAccumulator` for the release.
    if (!IsDriftBoostAccumulating) {
        currentDriftDuration = 0;
        return;
    }

    currentDriftDuration += deltaTimeSecs;
    const float full = driftConfig.AfterDriftBoostDurationMax * carConfig.AfterDriftBoostDurationMaxMultiplier;
    drift.BoostAccumulator +=
        driftConfig.AfterDriftBoostDurationFactor * deltaTimeSecs * carConfig.AterDriftBoostDurationFactorMultiplier;
    if (drift.BoostAccumulator >= full) {
        drift.BoostAccumulator = full;
        DriftBoostAccumatedValueNormalized = 1;
    } else if (drift.BoostAccumulator > kMinDriftBoostToApply) {
        // Starts from the smallest charge that counts: with 2.1 s as full, 1.1 s shows as 1 / 2 =
        // 0.5. Getting here means that `full` exceeds the charge, which exceeds the minimum, so
        // the divisor is positive.
        DriftBoostAccumatedValueNormalized =
            (drift.BoostAccumulator - kMinDriftBoostToApply) / (full - kMinDriftBoostToApply);
    }
}

void BulletCarPhysics::ApplyAccumulatedAfterDriftBoost(float deltaTimeSecs) {
    // Counts down before the release below, so a fresh boost loses nothing in its first tick.
    CountDown(drift.BoostApplyTime, BoostDrainRate(AICatchUpMode) * deltaTimeSecs);
    // Waits until the push is fully gone. The charge then replaces whatever boost time was left
    // instead of adding to it.
    if (drift.ApplyForceFactor != 0 || drift.BoostAccumulator <= 0) return;
    drift.BoostApplyTime = drift.BoostAccumulator >= kMinDriftBoostToApply ? drift.BoostAccumulator : 0;
    drift.BoostAccumulator = 0;
}

// Feeds the same store as drifting does, so with no push active the next
// `ApplyAccumulatedAfterDriftBoost` releases it. With a maximum of 2 s, 0.5 adds 1 s.
void BulletCarPhysics::AccumulateAfterDriftBoostAmount(float relativeAmount) {
    drift.BoostAccumulator += driftConfig.AfterDriftBoostDurationMax * relativeAmount;
    IsDriftBoostAccumulating = true;
}

}  // namespace Brimvale
