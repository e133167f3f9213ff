#pragma once

#include <BulletDynamics/Dynamics/btActionInterface.h>

#include <span>
#include <vector>

#include "vehicle/raycast/wheel_info.h"

namespace Brimvale {

class BulletDebugDraw;

/// A chassis carried by wheels that are rays rather than bodies. Its axes are right +x, up +y and forward +z.
///
/// It differs from Bullet's own ray-cast vehicle in ways that the handling rests on: springs have no force limit,
/// tyres only work while every wheel is down, and one sliding tyre costs all of them side grip. For speed, a wheel
/// rolling over flat ground reuses the plane that it last hit instead of casting a ray.
class RaycastVehicle final : public btActionInterface {
public:
    static constexpr int MaxWheels = 4;

    RaycastVehicle(btRigidBody& chassis, IVehicleRaycaster& raycaster) : chassis(chassis), raycaster(raycaster) {}

    /// Throws `std::length_error` beyond `MaxWheels`.
    void AddWheel(const WheelSetup& setup);
    WheelInfo& Wheel(int index) { return wheels.at(index); }
    const WheelInfo& Wheel(int index) const { return wheels.at(index); }
    std::span<const WheelInfo> Wheels() const { return wheels; }

    float GetTireFriction() const { return Wheel(0).Setup.FrictionSlip; }
    void SetTireFriction(float friction);
    void ResetSuspension();
    /// Must be called for any object that leaves the world.
    void ForgetObject(const btCollisionObject& object);

    btVector3 GetForwardVector() const { return chassis.getWorldTransform().getBasis().getColumn(2); }
    btVector3 GetUpVector() const { return chassis.getWorldTransform().getBasis().getColumn(1); }

    void UpdateVehicle(float step);
    void updateAction(btCollisionWorld* /*world*/, btScalar step) override { UpdateVehicle(step); }

    /// Draws each wheel's ray: blue in contact, magenta in the air.
    void debugDraw(btIDebugDraw* drawer) override;
    /// Draws the chassis as well.
    void BrimvaleDebugDraw(BulletDebugDraw& drawer);

    /// While set, no wheel looks for the ground or finds it.
    bool HintWheelsUnableToTouchGround = false;
    /// Makes every wheel cast a ray in every step.
    bool DebugDisableSuspensionOptimization = false;

private:
    /// What a tyre would do to the chassis in this step.
    struct TireImpulses;

    void AimRay(WheelInfo& wheel) const;
    void RayCast(WheelInfo& wheel);
    std::optional<VehicleRaycasterResult> FindGround(WheelInfo& wheel);
    void TouchGround(WheelInfo& wheel, const VehicleRaycasterResult& ground) const;
    void ApplySuspension(WheelInfo& wheel, float step);
    void Spin(WheelInfo& wheel, float step) const;
    btVector3 FromCenterOfMass(const btVector3& pointWS) const { return pointWS - chassis.getCenterOfMassPosition(); }

    // raycast_vehicle_friction.cpp
    void UpdateFriction(float step);
    TireImpulses CalcTireImpulses(const WheelInfo& wheel, float step) const;
    float CalcRollingFriction(const WheelInfo& wheel, const btVector3& forwardWS) const;
    void ApplyTireImpulses(const WheelInfo& wheel, const TireImpulses& tire);

    btRigidBody& chassis;
    IVehicleRaycaster& raycaster;
    std::vector<WheelInfo> wheels;
};

}  // namespace Brimvale
