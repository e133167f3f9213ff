#pragma once

#include "foundation/matrix.h"
#include "foundation/quaternion.h"
#include "foundation/vector3.h"
#include "vehicle/collision_object.h"

namespace Brimvale {

/// A moving body. Positions and transforms are those of its reference point (a car's chassis origin), velocities
/// those of its centre of mass; the two points need not coincide. All vectors are in world axes.
class IRigidBody : public virtual ICollisionObject {
public:
    virtual void SetSleepingEnabled(bool enable) = 0;

    /// Pushes for the current step, at `relPosWS` from the *reference point*.
    virtual void ApplyForce(Math::Vector3 forceWS, Math::Vector3 relPosWS) = 0;
    /// Pushes at once, at `relPosWS` from the *centre of mass*; zero moves the body without turning it.
    virtual void ApplyImpulse(Math::Vector3 impulseWS, Math::Vector3 relPosWS) = 0;
    virtual void ApplyGravity() = 0;
    virtual void ApplyTorque(Math::Vector3 torque) = 0;
    virtual void ApplyTorqueImpulse(Math::Vector3 torque) = 0;
    virtual void ClearForces() = 0;
    virtual Math::Vector3 GetTotalForce() const = 0;

    virtual Math::Vector3 GetLinearVelocity() const = 0;
    virtual void SetLinearVelocity(Math::Vector3 velocity) = 0;
    void SetLinearVelocity(float x, float y, float z) { SetLinearVelocity(Math::Vector3(x, y, z)); }
    virtual Math::Vector3 GetAngularVelocity() const = 0;  ///< rad/s
    virtual void SetAngularVelocity(Math::Vector3 velocity) = 0;

    virtual Math::Vector3 GetWorldPosition() const = 0;
    virtual void SetWorldPosition(Math::Vector3 position) = 0;
    virtual Math::Quaternion GetOrientation() const = 0;
    /// Turns the body about its centre of mass, so the reference point may move.
    virtual void SetOrientation(Math::Quaternion orientation) = 0;
    virtual Math::Matrix3x4 GetWorldTransform() const = 0;
    virtual void SetWorldTransform(const Math::Matrix3x4& transform) = 0;

    virtual void SetCCDSettings(float threshold, float sphereRadius) = 0;
    /// Each value is the share of the speed that is lost in one second.
    virtual void SetDamping(float linDamping, float angDamping) = 0;
    virtual void SetGravity(Math::Vector3 gravity) = 0;
    virtual void SetLinearFactor(float x, float y, float z) = 0;
    virtual void SetAngularFactor(float x, float y, float z) = 0;
    virtual void LockXAxis() = 0;
    virtual void LockYAxis() = 0;
    virtual void LockZAxis() = 0;
    virtual void LockXRotation() = 0;
    virtual void LockYRotation() = 0;
    virtual void LockZRotation() = 0;
};

}  // namespace Brimvale
