/*
 * Puts the game's physics interface in front of a Bullet world whose details stay in the source
 * file. A race runs from `Initialize` through gravity, callbacks and objects to repeated steps,
 * and ends with `CleanUp`. The create methods return references to things the world owns, so
 * callers must not delete them or keep them past `CleanUp` or the next `Initialize`.
 */
#pragma once

#include <memory>

#include "vehicle/physics.h"

namespace Brimvale {

class ILogger;

/// `IPhysics` on the Bullet library. One instance serves every race; each `Initialize` builds a new world.
///
/// Bullet's contact hook is process-wide, so only one world may be in a step at any moment.
class BulletPhysics final : public IPhysics {
public:
    /// The library's complaints go to `logger` as errors.
    explicit BulletPhysics(ILogger& logger);
    // Defined in the source file, because `unique_ptr` needs the complete `World` to delete it.
    ~BulletPhysics() override;

    void Initialize() override;
    void CleanUp() override;

    void SetGravity(Math::Vector3 gravity) override;
    // Uses the game's fixed step and a small limit on steps per call. The overload below leaves
    // both to the caller.
    void StepSimulation(float timeStep) override;
    void StepSimulation(float deltaTime, int maxSubSteps, float fixedTimeStep) override;
    void DebugDrawWorld() override;
    bool RayCast(Math::Vector3 startPoint, Math::Vector3 ray, Math::RayCastOut& rayCastOut, CollisionTypes group,
                 CollisionTypes mask) override;

    IRigidBody& CreateBox(Math::Vector3 pos, Math::Vector3 halfExtents, float mass, float margin, CollisionTypes group,
                          CollisionTypes mask) override;
    IRigidBody& CreateSphere(Math::Vector3 pos, float radius, float mass, CollisionTypes group,
                             CollisionTypes mask) override;
    IRigidBody& CreateConvexHull(Math::Vector3 pos, std::span<const Math::Vector3> points, float mass, float margin,
                                 CollisionTypes group, CollisionTypes mask) override;
    // The filters come as group, alternate group, mask, alternate mask. All four have the same
    // type, so the compiler will not notice two that are swapped.
    IVehicle& CreateVehicle(const Math::Matrix3x4& transform, Math::Vector3 downAxis, Math::Vector3 leftAxis,
                            const RVPhysicalConfig& physicalConfig, float margin, CollisionTypes group,
                            CollisionTypes altGroup, CollisionTypes mask, CollisionTypes altMask) override;
    ICollisionObject& CreateConvexHullCollisionObject(Math::Vector3 pos, std::span<const Math::Vector3> points,
                                                      float margin, CollisionTypes group, CollisionTypes mask) override;
    ICollisionObject& CreateTriangleMeshCollisionObjectWithNormalsAndCustomInfo(
        Math::Vector3 pos, std::span<const int> triangleVertexIndices, std::span<const Math::Vector3> vertices,
        std::span<const Math::Vector3> normals, std::span<const float> customInfos, float margin, CollisionTypes group,
        CollisionTypes mask) override;
    ICollisionObject& CreateGhostSphere(Math::Vector3 pos, float radius, CollisionTypes group,
                                        CollisionTypes mask) override;
    // Takes the object out of the simulation but does not destroy it.
    void RemoveCollisionObject(ICollisionObject& object) override;

    void RegisterPreTickCallback(BrimvalePhysicsPreTickCallback method) override;
    void RegisterPostTickCallback(BrimvalePhysicsPostTickCallback method) override;
    void RegisterContactAddedCallback(BrimvaleContactAddedCallback method) override;

private:
    struct World;

    // Held by reference, so the logger must outlive this object.
    ILogger& logger;
    std::unique_ptr<World> world;  ///< Null between races.
};

}  // namespace Brimvale
