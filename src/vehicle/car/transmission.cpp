#include "vehicle/car/transmission.h"

#include <algorithm>
#include <cmath>

namespace Brimvale {
namespace {

constexpr float kUnboostedSpeedScale = 3;
constexpr float kDriftWeightBias = 0.25f;  ///< Even a shallow drift revs this share of the way to the redline.
constexpr float kRPMRateDeltaTime = 0.1f;  ///< Time constant (s) with which the engine follows the wheels.
constexpr float kNoLoadSpansPerSec = 2;    ///< How fast a free engine revs, in spans from idle to redline.
constexpr float kUpshiftRPMOffset = 50;    ///< Below the redline.
constexpr float kDownshiftRPM = 6500;

}  // namespace

Transmission::Transmission(TransmissionType type, int idleRPM, float redlineRPM,
                           Math::Easing::Curve accelerationCurveGs, std::vector<int> maxGearSpeedsMPH)
    : Type(type),
      IdleRPM(idleRPM),
      RedlineRPM(redlineRPM),
      CurrentRPM(static_cast<float>(idleRPM)),
      accelerationCurveGs(std::move(accelerationCurveGs)),
      maxGearSpeedsMPH(std::move(maxGearSpeedsMPH)) {}

float Transmission::GetAccelerationFactor(float carSpeedMPH) const {
    return accelerationCurveGs(carSpeedMPH);
}

float Transmission::GetAcceleration(float carSpeedMPH) const {
    const float lookUpSpeed = BoostActive ? carSpeedMPH : kUnboostedSpeedScale * carSpeedMPH;
    return GetAccelerationFactor(lookUpSpeed) * Math::Util::kGsToMetersPerSecSquared;
}

void Transmission::Update(float deltaTimeSecs, float carSpeedMPH, bool isDrifting, float lateralVelocityPctg,
                          int numDriveWheelsOnRoad) {
    CurrentRPM += RPMChange(deltaTimeSecs, carSpeedMPH, isDrifting, lateralVelocityPctg, numDriveWheelsOnRoad);
    CurrentRPM = Math::Util::Clamp(CurrentRPM, static_cast<float>(IdleRPM), RedlineRPM);

    if (Type == TransmissionType::Manual) return;
    if (CurrentRPM >= RedlineRPM - kUpshiftRPMOffset) {
        ShiftGears(true, true);
    } else if (CurrentRPM < kDownshiftRPM) {
        ShiftGears(false, true);
    }
}

void Transmission::ShiftGears(bool upShift, bool internalCall) {
    if (Type == TransmissionType::Auto && !internalCall) return;
    CurrentGear = std::clamp(CurrentGear + (upShift ? 1 : -1), 1, static_cast<int>(maxGearSpeedsMPH.size()));
}

float Transmission::GearRPM(float carSpeedMPH) const {
    // Each gear runs in a straight line from idle at rest to the redline at its top speed.
    const auto idle = static_cast<float>(IdleRPM);
    const float slope = (RedlineRPM - idle) / static_cast<float>(maxGearSpeedsMPH[CurrentGear - 1]);
    return Math::Util::Clamp(std::trunc(slope * carSpeedMPH + idle), idle, RedlineRPM);
}

float Transmission::RPMChange(float deltaTimeSecs, float carSpeedMPH, bool isDrifting, float lateralVelocityPctg,
                              int numDriveWheelsOnRoad) const {
    if (numDriveWheelsOnRoad == 0) {
        return std::trunc((RedlineRPM - static_cast<float>(IdleRPM)) * kNoLoadSpansPerSec * deltaTimeSecs);
    }
    const float gearRPM = GearRPM(carSpeedMPH);
    if (!isDrifting) return (gearRPM - CurrentRPM) / kRPMRateDeltaTime * deltaTimeSecs;

    const float wheelSpin = std::min(lateralVelocityPctg + kDriftWeightBias, 1.0f);
    const float target = std::trunc(Math::Util::Lerp(gearRPM, RedlineRPM, wheelSpin));
    return std::trunc((target - CurrentRPM) / kRPMRateDeltaTime * deltaTimeSecs);
}

}  // namespace Brimvale
