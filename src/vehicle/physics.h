#pragma once

#include <functional>
#include <span>

#include "foundation/matrix.h"
#include "foundation/shapes.h"
#include "foundation/vector3.h"
#include "vehicle/collision_types.h"

namespace Brimvale {

class ICollisionObject;
class IRigidBody;
class IVehicle;
struct RVPhysicalConfig;

using BrimvalePhysicsPreTickCallback = std::function<void(float deltaTimeSecs)>;
using BrimvalePhysicsPostTickCallback = std::function<void(float deltaTimeSecs)>;

/// One contact point, as the contact callbacks see it. The three vectors are written back to the solver after the
/// last callback: a zero normal stops the two objects from pushing each other apart.
struct ContactPoint {
    Math::Vector3 Normal;       ///< World space; points from object 1 towards object 0.
    Math::Vector3 LocalColPt0;  ///< In the centre-of-mass frame of object 0.
    Math::Vector3 LocalColPt1;  ///< In the centre-of-mass frame of object 1.
    ICollisionObject& ColObj0;
    ICollisionObject& ColObj1;
    CollisionTypes Group0;
    CollisionTypes Group1;
};

/// Called in every sub-step for every point at which two objects touch, if one has `CustomMaterialCallback`.
using BrimvaleContactAddedCallback = std::function<void(ContactPoint& contact)>;

/// The physics world of one race, in the race frame and SI units.
///
/// The world owns everything it creates. `CleanUp` and `Initialize` end the life of all of it, and of the callbacks.
class IPhysics {
public:
    virtual ~IPhysics() = default;

    /// Starts a new, empty world.
    virtual void Initialize() = 0;
    /// Drops the world, if there is one.
    virtual void CleanUp() = 0;

    virtual void SetGravity(Math::Vector3 gravity) = 0;
    /// Advances by up to three sub-steps of 1/60 s.
    virtual void StepSimulation(float timeStep) = 0;
    virtual void StepSimulation(float deltaTime, int maxSubSteps, float fixedTimeStep) = 0;
    virtual void DebugDrawWorld() = 0;

    /// Finds the closest static object between `startPoint` and `startPoint + ray`. A miss zeroes `rayCastOut`.
    virtual bool RayCast(Math::Vector3 startPoint, Math::Vector3 ray, Math::RayCastOut& rayCastOut,
                         CollisionTypes group, CollisionTypes mask) = 0;

    // A body without mass is static.
    virtual IRigidBody& CreateBox(Math::Vector3 pos, Math::Vector3 halfExtents, float mass, float margin,
                                  CollisionTypes group, CollisionTypes mask) = 0;
    virtual IRigidBody& CreateSphere(Math::Vector3 pos, float radius, float mass, CollisionTypes group,
                                     CollisionTypes mask) = 0;
    virtual IRigidBody& CreateConvexHull(Math::Vector3 pos, std::span<const Math::Vector3> points, float mass,
                                         float margin, CollisionTypes group, CollisionTypes mask) = 0;

    /// The vehicle starts under `group` and `mask`; see `IVehicle::SelectGroupAndMask`.
    virtual IVehicle& CreateVehicle(const Math::Matrix3x4& transform, Math::Vector3 downAxis, Math::Vector3 leftAxis,
                                    const RVPhysicalConfig& physicalConfig, float margin, CollisionTypes group,
                                    CollisionTypes altGroup, CollisionTypes mask, CollisionTypes altMask) = 0;

    virtual ICollisionObject& CreateConvexHullCollisionObject(Math::Vector3 pos, std::span<const Math::Vector3> points,
                                                              float margin, CollisionTypes group,
                                                              CollisionTypes mask) = 0;

    /// A static mesh with three indices per triangle and vertices relative to `pos`. `normals` and `customInfos` hold
    /// one entry per vertex or none. A custom value tells a wheel how far (m) the surface stays flat around a vertex.
    virtual ICollisionObject& CreateTriangleMeshCollisionObjectWithNormalsAndCustomInfo(
        Math::Vector3 pos, std::span<const int> triangleVertexIndices, std::span<const Math::Vector3> vertices,
        std::span<const Math::Vector3> normals, std::span<const float> customInfos, float margin, CollisionTypes group,
        CollisionTypes mask) = 0;

    ICollisionObject& CreateTriangleMeshCollisionObjectWithNormals(Math::Vector3 pos,
                                                                   std::span<const int> triangleVertexIndices,
                                                                   std::span<const Math::Vector3> vertices,
                                                                   std::span<const Math::Vector3> normals, float margin,
                                                                   CollisionTypes group, CollisionTypes mask) {
        return CreateTriangleMeshCollisionObjectWithNormalsAndCustomInfo(pos, triangleVertexIndices, vertices, normals,
                                                                         {}, margin, group, mask);
    }

    ICollisionObject& CreateTriangleMeshCollisionObject(Math::Vector3 pos, std::span<const int> triangleVertexIndices,
                                                        std::span<const Math::Vector3> vertices, float margin,
                                                        CollisionTypes group, CollisionTypes mask) {
        return CreateTriangleMeshCollisionObjectWithNormals(pos, triangleVertexIndices, vertices, {}, margin, group,
                                                            mask);
    }

    /// A sphere that reports contacts but pushes nothing.
    virtual ICollisionObject& CreateGhostSphere(Math::Vector3 pos, float radius, CollisionTypes group,
                                                CollisionTypes mask) = 0;

    virtual void RemoveCollisionObject(ICollisionObject& object) = 0;

    // Callbacks run in the order in which they were registered.
    virtual void RegisterPreTickCallback(BrimvalePhysicsPreTickCallback method) = 0;
    virtual void RegisterPostTickCallback(BrimvalePhysicsPostTickCallback method) = 0;
    virtual void RegisterContactAddedCallback(BrimvaleContactAddedCallback method) = 0;
};

}  // namespace Brimvale
