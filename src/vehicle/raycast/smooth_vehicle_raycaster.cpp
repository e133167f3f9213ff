/*
 * Casts a wheel's ray through the world, keeps the closest hit that passes the road filter, and
 * turns it into the ground under the wheel. A triangle mesh answers with a normal and a custom
 * value interpolated at the hit point, a rigid body with the normal of the hit itself. A hit on
 * anything else counts as no ground.
 */
#include "vehicle/raycast/smooth_vehicle_raycaster.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "vehicle/bullet/bullet_collision_object.h"
#include "vehicle/bullet/bullet_util.h"
#include "vehicle/bullet/collision_world.h"
#include "vehicle/bullet/triangle_mesh.h"

namespace Brimvale {
namespace {

/// The closest hit on the road, and its triangle.
struct VehicleRayResultCallback final : btCollisionWorld::ClosestRayResultCallback {
    VehicleRayResultCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
        m_collisionFilterGroup = BulletUtil::ToBullet(CollisionTypes::SuspensionRay);
        m_collisionFilterMask = BulletUtil::ToBullet(CollisionTypes::Road);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool normalInWorldSpace) override {
        // The base class returns the shortened ray fraction, which makes Bullet pass over farther
        // hits, so the last index stored belongs to the closest triangle.
        if (hit.m_localShapeInfo) TriangleIndex = hit.m_localShapeInfo->m_triangleIndex;
        return ClosestRayResultCallback::addSingleResult(hit, normalInWorldSpace);
    }

    int TriangleIndex = -1;
};

}  // namespace

std::optional<VehicleRaycasterResult> SmoothVehicleRaycaster::CastRay(const btVector3& from, const btVector3& to,
                                                                      btCollisionObject* firstCheckHint) {
    VehicleRayResultCallback hit(from, to);
    world.RayTest(from, to, hit, firstCheckHint, hit.m_collisionFilterMask);
    if (!hit.hasHit()) return std::nullopt;

    btCollisionObject& object = BulletCollisionObject::Of(*hit.m_collisionObject).Object();
    if (const TriangleMesh* mesh = TriangleMesh::Of(*object.getCollisionShape())) {
        const auto surface = mesh->Interpolate(object.getWorldTransform(), hit.TriangleIndex, hit.m_hitPointWorld);
        return {{&object, hit.m_hitPointWorld, surface.NormalWS, hit.m_closestHitFraction, surface.CustomInfo}};
    }
    if (btRigidBody::upcast(&object) && object.hasContactResponse()) {
        // Nothing is known about how flat a body is around the point, hence 0 metres.
        return {{&object, hit.m_hitPointWorld, hit.m_hitNormalWorld.normalized(), hit.m_closestHitFraction, 0}};
    }
    // The closest hit decides alone: road behind such an object is not looked for.
    return std::nullopt;
}

}  // namespace Brimvale
