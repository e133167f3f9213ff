/*
 * Translates between the pose the game sees, at the reference point, and the pose Bullet stores,
 * at the centre of mass. The two differ by an offset fixed in the body's frame, which is turned
 * into world axes whenever a position is read or written.
 */
#include "vehicle/bullet/bullet_rigid_body.h"

namespace Brimvale {

using BulletUtil::ToBrimvale;
using BulletUtil::ToBullet;

BulletRigidBody::BulletRigidBody(std::unique_ptr<btRigidBody> body, const btVector3& centerOfMassOffsetCS)
    : BulletCollisionObject(std::move(body)), centerOfMassOffsetCS(centerOfMassOffsetCS) {}

void BulletRigidBody::SetSleepingEnabled(bool enable) {
    // The plain setter refuses to leave the never-sleeping state.
    Body().forceActivationState(enable ? ACTIVE_TAG : DISABLE_DEACTIVATION);
}

void BulletRigidBody::ApplyForce(Math::Vector3 forceWS, Math::Vector3 relPosWS) {
    // Bullet measures the lever from the centre of mass: a point 0.5 above the reference point,
    // with the centre 0.2 above it, gives a lever of 0.3.
    Body().applyForce(ToBullet(forceWS), ToBullet(relPosWS) - CenterOfMassOffsetWS());
}

void BulletRigidBody::ApplyImpulse(Math::Vector3 impulseWS, Math::Vector3 relPosWS) {
    Body().applyImpulse(ToBullet(impulseWS), ToBullet(relPosWS));
}

Math::Vector3 BulletRigidBody::GetWorldPosition() const {
    return ToBrimvale(Body().getWorldTransform().getOrigin() - CenterOfMassOffsetWS());
}

void BulletRigidBody::SetWorldPosition(Math::Vector3 position) {
    // Uses the present orientation, so when setting both, set the orientation first.
    Body().getWorldTransform().setOrigin(ToBullet(position) + CenterOfMassOffsetWS());
}

void BulletRigidBody::SetOrientation(Math::Quaternion orientation) {
    Body().getWorldTransform().setRotation(ToBullet(orientation));
}

Math::Matrix3x4 BulletRigidBody::GetWorldTransform() const {
    return {ToBrimvale(Body().getWorldTransform().getBasis()), GetWorldPosition()};
}

void BulletRigidBody::SetWorldTransform(const Math::Matrix3x4& transform) {
    Body().setWorldTransform(ToBullet(transform) * BulletUtil::Translation(centerOfMassOffsetCS));
}

void BulletRigidBody::SetCCDSettings(float threshold, float sphereRadius) {
    Body().setCcdMotionThreshold(threshold);
    Body().setCcdSweptSphereRadius(sphereRadius);
}

}  // namespace Brimvale
