// The controller that turns the front wheels towards the steering target. Angles are in degrees.

#include "vehicle/car/bullet_car_physics.h"
#include "vehicle/car/car_math.h"
#include "vehicle/vehicle.h"

namespace Brimvale {
namespace {

namespace Util = Math::Util;

constexpr float kMaxSteeringAngle = 60;
constexpr float kMaxSteeringRate = 120;  ///< Per second.
constexpr float kMaxControllerOutput = 90;

constexpr float kPCoeff = 0.3f;
constexpr float kICoeff = 0.0002f;
constexpr float kDCoeffAtRest = 0.4f;
constexpr float kDCoeffAtMaxSpeed = 0.5f;

float ClampMagnitude(float value, float limit) {
    return Util::Clamp(value, -limit, limit);
}

}  // namespace

void BulletCarPhysics::UpdateCarSteering(float deltaTimeSecs) {
    if (!AllWheelsInContact) return;
    const Math::Vector3 toTarget = SteeringTargetWithSkid - CarPosition();
    if (toTarget.sqrMagnitude() == 0) return;

    // Rounding can take the dot product past 1, and one NaN would stay in the integral for the whole race.
    const float angle = Util::Asin(ClampMagnitude(Math::Vector3::Dot(CarRight(), toTarget.normalized()), 1));
    TurnSteeringWheel(Seek(inForwardGear ? angle : -angle, 0, deltaTimeSecs), deltaTimeSecs);
    UpdateDriftFactors(deltaTimeSecs);
    ApplyDriftImpulse(deltaTimeSecs);
}

float BulletCarPhysics::Seek(float currentValue, float seekValue, float deltaTimeSecs) {
    const float error = currentValue - seekValue;
    const float derivative = (error - lastProportional) / deltaTimeSecs;
    integral += error * deltaTimeSecs;
    lastProportional = error;

    const float dCoeff = Util::Lerp(kDCoeffAtRest, kDCoeffAtMaxSpeed, ShareOfMaxSpeed());
    return ClampMagnitude(kPCoeff * error + kICoeff * integral + dCoeff * derivative, kMaxControllerOutput);
}

void BulletCarPhysics::TurnSteeringWheel(float desiredSteeringAngle, float deltaTimeSecs) {
    const float step = ClampMagnitude(desiredSteeringAngle - steeringValue, kMaxSteeringRate) * deltaTimeSecs;
    steeringValue = ClampMagnitude(steeringValue + step, kMaxSteeringAngle);

    // The outer wheel turns less, so that both circle the same point. Straight ahead this goes through Cot(0) = ∞.
    const float outerAngle = Util::ACot(carDimRatio + Util::Cot(std::abs(steeringValue))) * SignOf(steeringValue);
    const bool steersRight = steeringValue > 0;
    vehicle->SetSteeringValue(steeringValue * Util::kDegToRad, steersRight ? WheelIndexFR : WheelIndexFL);
    vehicle->SetSteeringValue(outerAngle * Util::kDegToRad, steersRight ? WheelIndexFL : WheelIndexFR);
}

}  // namespace Brimvale
