#pragma once

#include <memory>
#include <optional>

#include "engine/render/mesh.h"
#include "engine/scene/listed_component.h"

namespace Engine {

/// A shape that rays in the scene can hit. It has nothing to do with the physics of the race.
class Collider : public Listed<Collider> {
public:
    void Describe(Fields& fields) override;

    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const { return LocalBounds().Transformed(Object().WorldMatrix()); }
    /// In the object's own space: how many times `step` from `origin` the ray enters the shape, if by `maxSteps`.
    virtual std::optional<float> Intersect(Vec3 origin, Vec3 step, float maxSteps) const = 0;

    bool IsTrigger = false;  ///< Marks out a volume, and lets rays through.
};

/// A ray that starts inside the box does not hit it.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Bounds LocalBounds() const override { return Bounds::FromCenter(Center, Size); }
    std::optional<float> Intersect(Vec3 origin, Vec3 step, float maxSteps) const override;

    Vec3 Center{0, 0, 0};
    Vec3 Size{1, 1, 1};
};

/// A ray hits only the fronts of the triangles. Each is tested, so keep the mesh small.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    Bounds LocalBounds() const override { return Mesh ? Mesh->LocalBounds() : Bounds{}; }
    std::optional<float> Intersect(Vec3 origin, Vec3 step, float maxSteps) const override;

    std::shared_ptr<Engine::Mesh> Mesh;
};

struct RayHit {
    float Distance = 0;
    Collider* Hit = nullptr;
};

/// The nearest active collider along a unit `direction`, triggers aside.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance);

}  // namespace Engine
