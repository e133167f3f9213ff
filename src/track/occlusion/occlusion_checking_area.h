#pragma once

#include <span>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace Engine {
class BoxCollider;
class Camera;
}  // namespace Engine

namespace Brimvale {

/// A box that the camera can be in. It needs a BoxCollider, and a child "DirectionPointer" that lies the way the
/// camera is expected to look.
class OcclusionCheckingArea : public Engine::Component {
public:
    static constexpr int kAreaIdNone = 0;
    static constexpr int kFirstAreaId = 1;
    static constexpr int kLastAreaId = 62;

    using AreaList = std::span<const Engine::Ref<OcclusionCheckingArea>>;

    int AreaId = kAreaIdNone;
    float DirectionAngleThresholdDeg = 45.0f;  ///< Looking further from the pointer than this hides nothing.

    void Describe(Engine::Fields& fields) override;

    /// Takes in the box and the direction as they are now. Throws std::runtime_error without a BoxCollider.
    void UpdateInternalValues();
    void SolveAndUpdateDirectionPointerValues();
    void CalculateAABB();

    bool IsCameraWithinDirectionPointerThreshold(const Engine::Camera& cam) const;
    bool IsCameraInsideArea(Engine::Vec3 camPosition) const {
        return aabb.Contains(camPosition) && IsCameraInsideOOBB(camPosition);
    }
    /// The faces of the box are outside.
    bool IsCameraInsideOOBB(Engine::Vec3 camPosition) const;
    /// Each coordinate runs from 0 to 1 across the box.
    Engine::Vec3 GetWorldPositionForNormalizedLocalPosition(float xNorm, float yNorm, float zNorm) const;

    bool IsAreaIdAssigned() const { return AreaId != kAreaIdNone; }
    bool IsAreaIdInRange() const { return AreaId >= kFirstAreaId && AreaId <= kLastAreaId; }
    bool DebugIsAreaIdDuplicate(AreaList all) const;
    bool DebugIsAABBExactDuplicate(AreaList all) const;
    bool DebugCheckIfAreaIdValid(AreaList all) const { return IsAreaIdInRange() && !DebugIsAreaIdDuplicate(all); }
    /// Takes the lowest ID that no other area has. Returns false, with no ID, when all are taken.
    bool AutoAssignFreeId(AreaList all);

private:
    void Start() override { UpdateInternalValues(); }

    float directionAngleThresholdDot = 0.0f;
    Engine::Ref<Engine::BoxCollider> boxCollider;
    Engine::Bounds aabb;
    Engine::Vec3 directionPointerDir = Engine::kUp;
};

}  // namespace Brimvale
