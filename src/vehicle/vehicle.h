#pragma once

#include <span>

#include "foundation/vector3.h"

namespace Brimvale {

class IRigidBody;

/// A chassis carried by up to four ray-cast wheels. Controls hold until they are changed.
///
/// The per-wheel getters return views of buffers that the next call of the same getter refills.
class IVehicle {
public:
    virtual ~IVehicle() = default;

    virtual void ApplyEngineForce(float force, int wheelIndex) = 0;     ///< N
    virtual void SetBrake(float brake, int wheelIndex) = 0;             ///< Largest braking impulse of a step, N·s.
    virtual void SetSteeringValue(float steering, int wheelIndex) = 0;  ///< Radians; positive steers right.

    virtual IRigidBody& GetChassisBody() = 0;
    virtual Math::Vector3 GetForwardVector() const = 0;
    virtual Math::Vector3 GetUpVector() const = 0;

    virtual int GetWheelCount() const = 0;
    virtual bool CheckIndexIsFrontWheel(int wheelIndex) const = 0;
    virtual bool WheelTouchingGround(int wheelIndex) const = 0;
    virtual std::span<const float> GetBrakeValues() = 0;
    virtual std::span<const float> GetWheelSpeedsRadPerSec() = 0;    ///< Never negative.
    virtual std::span<const float> GetWheelRotations() = 0;          ///< Degrees, accumulated.
    virtual std::span<const float> GetWheelSteeringAngles() = 0;     ///< Degrees.
    virtual std::span<const float> GetWheelSuspensionLengths() = 0;  ///< Metres.
    virtual std::span<const float> GetSkidValues() = 0;
    /// A wheel that found no ground reports the end of its ray.
    virtual std::span<const Math::Vector3> GetWheelContactPoints() = 0;

    virtual float GetTireFriction() const = 0;
    virtual void SetTireFriction(float friction) = 0;
    virtual void ResetSuspension() = 0;

    /// Chooses between the two group and mask pairs given at creation.
    virtual void SelectGroupAndMask(bool useAltGroupAndMask) = 0;
    /// While set, the wheels cast no rays and report no ground.
    virtual void SetWheelsUnableToTouchGroundHint(bool wheelsUnableToTouchGround) = 0;
};

}  // namespace Brimvale
