/*
 * Presents a Bullet rigid body through the game's interface. Most calls go straight to Bullet with
 * only the vector type changed; poses also account for the offset between the reference point and
 * the centre of mass. That offset is fixed at construction and must be the one with which the
 * shape and the start transform were built, or the body will appear shifted.
 */
#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "vehicle/bullet/bullet_collision_object.h"
#include "vehicle/bullet/bullet_util.h"
#include "vehicle/rigid_body.h"

namespace Brimvale {

/// Bullet keeps a body's frame at its centre of mass, while the game places it by its reference point. This class
/// hides the difference.
class BulletRigidBody final : public BulletCollisionObject, public IRigidBody {
public:
    BulletRigidBody(std::unique_ptr<btRigidBody> body, const btVector3& centerOfMassOffsetCS);

    // The constructor accepts nothing but a `btRigidBody`, so the downcast holds.
    btRigidBody& Body() const { return static_cast<btRigidBody&>(Object()); }

    void SetSleepingEnabled(bool enable) override;

    void ApplyForce(Math::Vector3 forceWS, Math::Vector3 relPosWS) override;
    void ApplyImpulse(Math::Vector3 impulseWS, Math::Vector3 relPosWS) override;
    void ApplyGravity() override { Body().applyGravity(); }
    // A torque acts over the coming step, until the forces are cleared, whereas a torque impulse
    // changes the angular velocity at once.
    void ApplyTorque(Math::Vector3 torque) override { Body().applyTorque(BulletUtil::ToBullet(torque)); }
    void ApplyTorqueImpulse(Math::Vector3 torque) override { Body().applyTorqueImpulse(BulletUtil::ToBullet(torque)); }
    void ClearForces() override { Body().clearForces(); }
    Math::Vector3 GetTotalForce() const override { return BulletUtil::ToBrimvale(Body().getTotalForce()); }

    using IRigidBody::SetLinearVelocity;
    Math::Vector3 GetLinearVelocity() const override { return BulletUtil::ToBrimvale(Body().getLinearVelocity()); }
    void SetLinearVelocity(Math::Vector3 velocity) override {
        Body().setLinearVelocity(BulletUtil::ToBullet(velocity));
    }
    Math::Vector3 GetAngularVelocity() const override { return BulletUtil::ToBrimvale(Body().getAngularVelocity()); }
    void SetAngularVelocity(Math::Vector3 velocity) override {
        Body().setAngularVelocity(BulletUtil::ToBullet(velocity));
    }

    Math::Vector3 GetWorldPosition() const override;
    void SetWorldPosition(Math::Vector3 position) override;
    // Needs no correction: the two frames are shifted against each other, not turned.
    Math::Quaternion GetOrientation() const override { return BulletUtil::ToBrimvale(Body().getOrientation()); }
    void SetOrientation(Math::Quaternion orientation) override;
    Math::Matrix3x4 GetWorldTransform() const override;
    void SetWorldTransform(const Math::Matrix3x4& transform) override;

    void SetCCDSettings(float threshold, float sphereRadius) override;
    // Bullet clamps both values to the range 0 to 1.
    void SetDamping(float linDamping, float angDamping) override { Body().setDamping(linDamping, angDamping); }
    void SetGravity(Math::Vector3 gravity) override { Body().setGravity(BulletUtil::ToBullet(gravity)); }
    // Replaces the whole factor, and so also undoes earlier axis locks.
    void SetLinearFactor(float x, float y, float z) override { Body().setLinearFactor({x, y, z}); }
    void SetAngularFactor(float x, float y, float z) override { Body().setAngularFactor(btVector3(x, y, z)); }
    // Locks multiply the present factor and therefore add up: from (1, 1, 1), locking X and then Z
    // leaves (0, 1, 0). A locked axis stays at zero whatever lock follows.
    void LockXAxis() override { ScaleLinearFactor({0, 1, 1}); }
    void LockYAxis() override { ScaleLinearFactor({1, 0, 1}); }
    void LockZAxis() override { ScaleLinearFactor({1, 1, 0}); }
    void LockXRotation() override { ScaleAngularFactor({0, 1, 1}); }
    void LockYRotation() override { ScaleAngularFactor({1, 0, 1}); }
    void LockZRotation() override { ScaleAngularFactor({1, 1, 0}); }

private:
    // Only the rotation is applied, as this is a direction and not a point. The result changes as
    // the body turns, so it is worked out anew each time.
    btVector3 CenterOfMassOffsetWS() const { return Body().getWorldTransform().getBasis() * centerOfMassOffsetCS; }
    void ScaleLinearFactor(const btVector3& scale) { Body().setLinearFactor(Body().getLinearFactor() * scale); }
    void ScaleAngularFactor(const btVector3& scale) { Body().setAngularFactor(Body().getAngularFactor() * scale); }

    btVector3 centerOfMassOffsetCS;
};

}  // namespace Brimvale
