#pragma once

#include <vector>

#include "foundation/curve.h"

namespace Brimvale {

/// Gears, engine speed and the acceleration they stand for. Speeds are in mph.
///
/// Gears and engine speed are only heard and displayed: acceleration depends on speed and boost alone.
class Transmission {
public:
    enum class TransmissionType { Auto, SemiAuto, Manual };

    /// `maxGearSpeedsMPH` holds at least one speed, all above zero.
    Transmission(TransmissionType type, int idleRPM, float redlineRPM, Math::Easing::Curve accelerationCurveGs,
                 std::vector<int> maxGearSpeedsMPH);

    /// The acceleration curve itself, in g.
    float GetAccelerationFactor(float carSpeedMPH) const;
    /// m/s². Without boost the curve is read at three times the speed, so the top speed is a third.
    float GetAcceleration(float carSpeedMPH) const;

    void Update(float deltaTimeSecs, float carSpeedMPH, bool isDrifting, float lateralVelocityPctg,
                int numDriveWheelsOnRoad);

    void UpShift() { ShiftGears(true, false); }
    void DownShift() { ShiftGears(false, false); }
    /// An automatic gearbox only obeys its own (`internalCall`) shifts.
    void ShiftGears(bool upShift, bool internalCall);

    TransmissionType Type;
    int IdleRPM;
    float RedlineRPM;
    float CurrentRPM;
    int CurrentGear = 1;
    bool BoostActive = false;

private:
    float GearRPM(float carSpeedMPH) const;
    float RPMChange(float deltaTimeSecs, float carSpeedMPH, bool isDrifting, float lateralVelocityPctg,
                    int numDriveWheelsOnRoad) const;

    Math::Easing::Curve accelerationCurveGs;
    std::vector<int> maxGearSpeedsMPH;
};

}  // namespace Brimvale
