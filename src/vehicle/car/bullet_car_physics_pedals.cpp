// From the control byte to engine and brake forces.

#include "race/input/battle_input.h"
#include "services/level_up/battle_car_level_up_state.h"
#include "track/road_piece.h"
#include "vehicle/car/bullet_car_physics.h"
#include "vehicle/car/car_math.h"
#include "vehicle/rigid_body.h"
#include "vehicle/tuning/drifting_and_skidding_configuration.h"
#include "vehicle/vehicle.h"

namespace Brimvale {
namespace {

constexpr bool kUseFWD = true;                 ///< Front-wheel drive.
constexpr float kAccelDirSwitchThreshold = 5;  ///< m/s below which the brake selects reverse.
constexpr float kReverseAcceleration = -10;    ///< m/s² per driven wheel, at any speed.

constexpr float kBoostCooldownAfterUse = 3;  ///< s
constexpr float kBoostRechargePerSec = 0.5f;

constexpr float kWheelieMaxSpeedBonus = 0.2f;
constexpr float kBoostModeMaxSpeedBonus = 0.2f;
/// A race position bonus of -1 or less would turn a slow-down into unlimited acceleration.
constexpr float kMinRacePositionSpeedFactor = 0.4f;

constexpr float kWallGrindEngineForceCap = 0.2f;
constexpr float kWallGrindEngineForceCapAffectsAboveSpeed = 40;  ///< m/s

constexpr float kMinAirTimeForTrick = 0.15f;     ///< s
constexpr float kMinRoadTimeBeforeTrick = 0.1f;  ///< s, so that a bounce does not allow another.

}  // namespace

void BulletCarPhysics::UpdateCarAcceleration(float deltaTimeSecs) {
    car.SpeedMetersPerSec = Math::Vector3::Dot(carBody->GetLinearVelocity(), CarForward());
    carSpeedMPH = car.SpeedMetersPerSec * Math::Util::kMetersPerSecToMPH;
    CurrentGear = Transmission.CurrentGear;

    UpdateTransmission(deltaTimeSecs);
    // The pedals come before the boost button, so that they see a boost which an item has set since the last tick.
    ProcessPedalInput();
    ProcessDriftInput();
    ProcessBoostInput(deltaTimeSecs);
    ProcessShifting();
}

void BulletCarPhysics::UpdateTransmission(float deltaTimeSecs) {
    const int driveWheelsOnRoad =
        vehicle->WheelTouchingGround(WheelIndexFL) + vehicle->WheelTouchingGround(WheelIndexFR);
    Transmission.Update(deltaTimeSecs, carSpeedMPH, IsDriftingRequested, LateralVelocityPctg, driveWheelsOnRoad);
    RPM = Transmission.CurrentRPM;
    const auto idle = static_cast<float>(Transmission.IdleRPM);
    UpdateRPM(PlayerIndex, (RPM - idle) / (RedlineRPM - idle));
}

void BulletCarPhysics::ProcessPedalInput() {
    if (CarLinearVelocity() < kAccelDirSwitchThreshold) inForwardGear = !input.Decelerate();

    // The throttle wins when both pedals are down. A pedal that opposes the direction of travel brakes.
    const bool throttle = input.Accelerate();
    const bool brakePedal = !throttle && input.Decelerate();
    const bool brakes = inForwardGear ? brakePedal : throttle;

    float engineForce = 0;
    TransmissionFactor = 0;
    if (throttle && inForwardGear) {
        const float speedMPH = GetModifiedCarSpeedWithBonuses();
        TransmissionFactor = Transmission.GetAccelerationFactor(speedMPH);
        engineForce = Transmission.GetAcceleration(speedMPH) * carConfig.Mass;
    } else if (brakePedal && !inForwardGear) {
        engineForce = kReverseAcceleration * carConfig.Mass;
    }

    SetAndReport(IsAccelerating, throttle && input.Boost(), AccelerationStart, AccelerationEnd);
    // Brakes only squeal with every wheel on the ground.
    SetAndReport(IsBraking, brakePedal && inForwardGear, AllWheelsInContact ? BrakeStart : BrakeEnd, BrakeEnd);
    if (!IsBraking && !IsVisuallyDrifting()) RequiresDriftReset = false;

    SetBrakePedal(brakes ? carConfig.BrakeCurve(ShareOfMaxSpeed()) * carConfig.Mass : 0);
    ApplyEngineForce(engineForce);
}

void BulletCarPhysics::ProcessDriftInput() {
    if (!input.Drift() || !allowTrick || DriftingForceWithSign != 0) return;
    if (AirTime <= kMinAirTimeForTrick || PreviousRoadTime <= kMinRoadTimeBeforeTrick) return;
    if (CalcApproxVehicleHeightOnRoad() > 0 || CurrentRoadPiece().NonCollidableTrack) {
        ActivateUtilityBits |= ActivateUtilityBitBackFlip;
    }
}

void BulletCarPhysics::ProcessBoostInput(float deltaTimeSecs) {
    CountDown(BoostCooldown, deltaTimeSecs);
    if (Math::Util::IsAlmostZero(BoostCooldown)) {
        BoostGauge = MoveTowards(BoostGauge, MaxBoostSecs, kBoostRechargePerSec * deltaTimeSecs);
    }
    Transmission.BoostActive = input.Boost() && BoostGauge > 0;
    if (Transmission.BoostActive) BoostCooldown = kBoostCooldownAfterUse;
}

void BulletCarPhysics::ProcessShifting() {
    if (input.DownShift()) {
        Transmission.DownShift();
    } else if (input.UpShift()) {
        Transmission.UpShift();
    }
}

void BulletCarPhysics::SetBrakePedal(float brake) {
    for (int wheel = 0; wheel < NumWheels; ++wheel) vehicle->SetBrake(brake, wheel);
}

void BulletCarPhysics::SetHandBrake(float brake) {
    for (const int wheel : {WheelIndexBL, WheelIndexBR}) vehicle->SetBrake(brake, wheel);
}

void BulletCarPhysics::ApplyEngineForce(float force) {
    const float forcePerWheel = ApplyBoostAndSlowdownEffectsToEngineForce(force);
    for (int wheel = 0; wheel < NumWheels; ++wheel) {
        if (vehicle->CheckIndexIsFrontWheel(wheel) == kUseFWD) vehicle->ApplyEngineForce(forcePerWheel, wheel);
    }
}

float BulletCarPhysics::ShareOfMaxSpeed() const {
    return Math::Util::Clamp01(car.SpeedMetersPerSec / CarMaxSpeedMetersPerSec());
}

float BulletCarPhysics::GetModifiedCarSpeedWithBonuses() const {
    // The engine pulls as it would at a lower speed, which raises the speed at which it runs out.
    float speedMPH = carSpeedMPH / levelUpState.SpeedMultiplier;
    if (IsInWheelieMode) speedMPH /= 1 + kWheelieMaxSpeedBonus * carConfig.WheelieModeMaxSpeedBonusMultiplier;
    if (IsAfterDriftBoosting) speedMPH /= 1 + carConfig.AfterDriftMaxSpeedBonusMultiplier;
    if (IsInBoostMode) speedMPH /= 1 + kBoostModeMaxSpeedBonus;
    return speedMPH / std::max(1 + CurrentRacePositionSpeedBonus, kMinRacePositionSpeedFactor);
}

float BulletCarPhysics::ApplyBoostAndSlowdownEffectsToEngineForce(float force) const {
    force *= 1 - driftConfig.DriftEngineForceMaxReduction * std::abs(drift.ApplyForceFactor);
    if (drift.BoostApplyTime > 0) {
        force *= 1 + driftConfig.AfterDriftBoostBonus * carConfig.AfterDriftBoostBonusMultiplier *
                         levelUpState.DriftBoostMultiplier;
    }
    if (IsInWheelieMode) force *= 1 + carConfig.WheelieModeBoostBonus * levelUpState.WheelieBoostMultiplier;
    if (IsGrindingWall() && car.SpeedMetersPerSec > kWallGrindEngineForceCapAffectsAboveSpeed) {
        force *= kWallGrindEngineForceCap;
    }
    return force;
}

}  // namespace Brimvale
