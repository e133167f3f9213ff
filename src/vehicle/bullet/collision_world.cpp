#include "vehicle/bullet/collision_world.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btIDebugDraw.h>

#include "vehicle/bullet/bullet_util.h"
#include "vehicle/bullet/triangle_mesh_shape.h"

namespace Brimvale {
namespace {

/// With more candidates than this, the broadphase's tree beats testing them one by one.
constexpr std::size_t kMaxDirectRayCandidates = 7;
/// A ray shorter than a grid cell lies over at most two cells along each axis, and an object is listed once per cell.
constexpr std::size_t kMaxCellsUnderAShortRay = 4;
/// Bounds with a longer diagonal (m, squared) mean that the simulation of an object has blown up.
constexpr float kMaxAabbDiagonalSq = 1e12f;

void RayTestObject(const btVector3& from, const btVector3& to, btCollisionObject& object,
                   btCollisionWorld::RayResultCallback& result) {
    if (!result.needsCollision(object.getBroadphaseHandle())) return;
    if (const TriangleMeshShape* mesh = TriangleMeshShape::Of(*object.getCollisionShape())) {
        mesh->RayTest(from, to, object, result);
        return;
    }
    btCollisionWorld::rayTestSingle(BulletUtil::Translation(from), BulletUtil::Translation(to), &object,
                                    object.getCollisionShape(), object.getWorldTransform(), result);
}

}  // namespace

CollisionWorld::CollisionWorld(btDispatcher& dispatcher, btBroadphaseInterface& broadphase, btConstraintSolver& solver,
                               btCollisionConfiguration& configuration)
    : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    setForceUpdateAllAabbs(false);
    // Crashes and rams are tuned for penetration that is resolved through velocity.
    getSolverInfo().m_splitImpulse = false;
    getDispatchInfo().m_useContinuous = false;
}

CollisionWorld::~CollisionWorld() {
    // The base class releases the broadphase handles of the objects in its list.
    for (btCollisionObject* object : staticObjects) m_collisionObjects.push_back(object);
}

void CollisionWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    if (object->getBroadphaseHandle()) return;
    btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    if (!object->isStaticObject()) return;

    m_collisionObjects.pop_back();
    object->setWorldArrayIndex(-1);
    staticObjects.push_back(object);
    // Room for every candidate of a wheel's ray, so that no later step has to grow the list.
    rayCandidates.reserve(kMaxCellsUnderAShortRay * staticObjects.size());
    RequestForceUpdateAllAabbsOnce();
}

void CollisionWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    if (!body->getBroadphaseHandle()) {
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    } else if (!body->isStaticOrKinematicObject()) {
        body->setGravity(m_gravity);
    }
}

void CollisionWorld::removeCollisionObject(btCollisionObject* object) {
    ForgetIfStatic(*object);
    btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void CollisionWorld::removeRigidBody(btRigidBody* body) {
    ForgetIfStatic(*body);
    btDiscreteDynamicsWorld::removeRigidBody(body);
}

void CollisionWorld::ForgetIfStatic(btCollisionObject& object) {
    if (std::erase(staticObjects, &object) == 0) return;
    grid.RemoveObject(object);
    RequestForceUpdateAllAabbsOnce();
}

template <typename Visit>
void CollisionWorld::ForEachMovingBody(Visit visit) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) visit(*m_nonStaticRigidBodies[i]);
}

void CollisionWorld::updateAabbs() {
    if (getForceUpdateAllAabbs() || forceUpdateAllAabbsOnce) {
        for (btCollisionObject* object : staticObjects) UpdateSingleAabb(*object);
        for (int i = 0; i < m_collisionObjects.size(); ++i) UpdateSingleAabb(*m_collisionObjects[i]);
        forceUpdateAllAabbsOnce = false;
        return;
    }
    ForEachMovingBody([this](btRigidBody& body) {
        if (body.isActive()) UpdateSingleAabb(body);
    });
}

void CollisionWorld::UpdateSingleAabb(btCollisionObject& object) {
    btVector3 minAabb;
    btVector3 maxAabb;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), minAabb, maxAabb);
    const btVector3 reach(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    minAabb -= reach;
    maxAabb += reach;

    if (object.isStaticObject()) {
        grid.UpdateObject(object, minAabb, maxAabb);
    } else if (!((maxAabb - minAabb).length2() < kMaxAabbDiagonalSq)) {  // Also true for NaN.
        object.setActivationState(DISABLE_SIMULATION);
        ReportAabbOverflow();
        return;
    }
    getBroadphase()->setAabb(object.getBroadphaseHandle(), minAabb, maxAabb, getDispatcher());
}

void CollisionWorld::ReportAabbOverflow() {
    if (!m_debugDrawer) return;
    m_debugDrawer->reportErrorWarning("Overflow in AABB, object removed from simulation");
    m_debugDrawer->reportErrorWarning("If you can reproduce this, please e-mail the makers of the physics library.\n");
    m_debugDrawer->reportErrorWarning("Please include above information, your Platform, version of OS.\n");
    m_debugDrawer->reportErrorWarning("Thanks.\n");
}

void CollisionWorld::predictUnconstraintMotion(btScalar timeStep) {
    // The solver would integrate any force that it still finds on a body, so they are cleared here.
    ForEachMovingBody([timeStep](btRigidBody& body) {
        body.integrateVelocities(timeStep);
        body.clearForces();
    });
    btDiscreteDynamicsWorld::predictUnconstraintMotion(timeStep);
}

void CollisionWorld::integrateTransforms(btScalar timeStep) {
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    // Bullet applies gravity once per step, and the prediction has used it up. A further sub-step needs it again;
    // after the last one Bullet clears it.
    applyGravity();
}

void CollisionWorld::RayTest(const btVector3& from, const btVector3& to, RayResultCallback& result,
                             btCollisionObject* firstCheckHint, int limitToGroupMask) {
    if (firstCheckHint) RayTestObject(from, to, *firstCheckHint, result);
    if (result.hasHit() || limitToGroupMask == 0) return;

    FindRayCandidates(from, to, limitToGroupMask, firstCheckHint);
    if (rayCandidates.size() > kMaxDirectRayCandidates) {
        rayTest(from, to, result);
        return;
    }
    for (btCollisionObject* candidate : rayCandidates) RayTestObject(from, to, *candidate, result);
}

void CollisionWorld::FindRayCandidates(const btVector3& from, const btVector3& to, int groups,
                                       const btCollisionObject* ignored) {
    btVector3 rayMin = from;
    btVector3 rayMax = from;
    rayMin.setMin(to);
    rayMax.setMax(to);

    rayCandidates.clear();
    grid.SolveAllPossiblyOverlappingObjects(rayCandidates, rayMin, rayMax);
    std::erase_if(rayCandidates, [&](const btCollisionObject* object) {
        const btBroadphaseProxy& proxy = *object->getBroadphaseHandle();
        return object == ignored || (proxy.m_collisionFilterGroup & groups) == 0 ||
               !TestAabbAgainstAabb2(rayMin, rayMax, proxy.m_aabbMin, proxy.m_aabbMax);
    });
}

}  // namespace Brimvale
