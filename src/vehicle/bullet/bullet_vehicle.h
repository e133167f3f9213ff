/*
 * Adapts a `RaycastVehicle`, held by value, to the `IVehicle` interface. Calls about one wheel
 * read or write that wheel's record directly. Calls about all wheels return spans, for which the
 * class keeps one fixed-size array per quantity.
 */
#pragma once

#include <array>

#include "vehicle/collision_types.h"
#include "vehicle/raycast/raycast_vehicle.h"
#include "vehicle/raycast/smooth_vehicle_raycaster.h"
#include "vehicle/vehicle.h"

namespace Brimvale {

class BulletRigidBody;
class CollisionWorld;

/// Presents a `RaycastVehicle` to the game.
class BulletVehicle final : public IVehicle {
public:
    struct GroupAndMask {
        CollisionTypes Group;
        CollisionTypes Mask;
    };

    /// The vehicle starts without wheels, and is not yet an action of the world.
    BulletVehicle(CollisionWorld& world, BulletRigidBody& chassisBody, GroupAndMask normal, GroupAndMask alternate);

    // Gives out the vehicle itself, so changes made through this reference show at once in the
    // getters below.
    RaycastVehicle& Vehicle() { return vehicle; }

    // These setters only store a value in the wheel's record. It stays there until something
    // overwrites it, and the index is passed on as it is.
    void ApplyEngineForce(float force, int wheelIndex) override { vehicle.Wheel(wheelIndex).EngineForce = force; }
    void SetBrake(float brake, int wheelIndex) override { vehicle.Wheel(wheelIndex).Brake = brake; }
    void SetSteeringValue(float steering, int wheelIndex) override { vehicle.Wheel(wheelIndex).Steering = steering; }

    IRigidBody& GetChassisBody() override;
    Math::Vector3 GetForwardVector() const override;
    Math::Vector3 GetUpVector() const override;

    int GetWheelCount() const override { return static_cast<int>(vehicle.Wheels().size()); }
    bool CheckIndexIsFrontWheel(int wheelIndex) const override { return vehicle.Wheel(wheelIndex).Setup.IsFrontWheel; }
    // Reads the contact flag kept in the wheel's ray result and casts no new ray.
    bool WheelTouchingGround(int wheelIndex) const override { return vehicle.Wheel(wheelIndex).Ray.IsInContact; }
    std::span<const float> GetBrakeValues() override;
    std::span<const float> GetWheelSpeedsRadPerSec() override;
    std::span<const float> GetWheelRotations() override;
    std::span<const float> GetWheelSteeringAngles() override;
    std::span<const float> GetWheelSuspensionLengths() override;
    std::span<const float> GetSkidValues() override;
    std::span<const Math::Vector3> GetWheelContactPoints() override;

    float GetTireFriction() const override { return vehicle.GetTireFriction(); }
    void SetTireFriction(float friction) override { vehicle.SetTireFriction(friction); }
    void ResetSuspension() override { vehicle.ResetSuspension(); }

    void SelectGroupAndMask(bool useAltGroupAndMask) override;
    void SetWheelsUnableToTouchGroundHint(bool unable) override { vehicle.HintWheelsUnableToTouchGround = unable; }

private:
    template <typename T>
    using PerWheel = std::array<T, RaycastVehicle::MaxWheels>;

    // The buffer arrives as a non-const reference, so only a non-const method can pass in one of
    // the arrays below.
    template <typename T, typename Read>
    std::span<const T> Gather(PerWheel<T>& buffer, Read read) const;

    // Both are held by reference, so the world and the chassis body must outlive this object.
    CollisionWorld& world;
    BulletRigidBody& chassisBody;
    GroupAndMask normal;
    GroupAndMask alternate;
    // Members are built in this order and destroyed in reverse, so the raycaster exists before the
    // vehicle and outlives it.
    SmoothVehicleRaycaster raycaster;
    RaycastVehicle vehicle;

    PerWheel<float> wheelBrakeValues{};
    PerWheel<float> wheelSpeeds{};
    PerWheel<float> wheelRotations{};
    PerWheel<float> wheelSteeringAngles{};
    PerWheel<float> wheelSuspensionLengths{};
    PerWheel<float> wheelSkidValues{};
    PerWheel<Math::Vector3> wheelContactPoints{};
};

}  // namespace Brimvale
