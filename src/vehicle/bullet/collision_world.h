#pragma once

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <vector>

#include "vehicle/bullet/grid_optimization.h"

namespace Brimvale {

/// Bullet's dynamics world, changed so that a long track costs no more per step than a short one: static objects are
/// measured once, entered in a grid for the wheels' rays, and left out of the passes that Bullet makes over its
/// object list in every step.
///
/// It also applies forces before collisions are detected, so that contact handlers see this step's gravity.
class CollisionWorld final : public btDiscreteDynamicsWorld {
public:
    CollisionWorld(btDispatcher& dispatcher, btBroadphaseInterface& broadphase, btConstraintSolver& solver,
                   btCollisionConfiguration& configuration);
    ~CollisionWorld() override;

    /// Adding an object that is already in the world does nothing.
    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    using btDiscreteDynamicsWorld::addRigidBody;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    void removeRigidBody(btRigidBody* body) override;

    /// Refreshes the bounds of moving bodies that are awake; after a change to the static objects, of everything.
    void updateAabbs() override;
    void RequestForceUpdateAllAabbsOnce() { forceUpdateAllAabbsOnce = true; }

    /// Tests `firstCheckHint` (which may be null), and only if that misses the static objects of `limitToGroupMask`.
    void RayTest(const btVector3& from, const btVector3& to, RayResultCallback& result,
                 btCollisionObject* firstCheckHint, int limitToGroupMask);

private:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;

    template <typename Visit>
    void ForEachMovingBody(Visit visit);
    void ForgetIfStatic(btCollisionObject& object);
    void UpdateSingleAabb(btCollisionObject& object);
    void ReportAabbOverflow();
    void FindRayCandidates(const btVector3& from, const btVector3& to, int groups, const btCollisionObject* ignored);

    std::vector<btCollisionObject*> staticObjects;  ///< In the broadphase, but not in Bullet's own object list.
    GridOptimization grid;
    std::vector<btCollisionObject*> rayCandidates;  ///< Kept so that rays allocate nothing.
    bool forceUpdateAllAabbsOnce = true;
};

}  // namespace Brimvale
