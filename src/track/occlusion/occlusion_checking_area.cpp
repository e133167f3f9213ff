/*
 * Tests whether a camera stands in a box-shaped area and looks the way the area points.
 * UpdateInternalValues caches the collider, the cosine of the angle limit, the pointer's direction
 * and the world bounds. The camera tests rely on these caches, so it must run before them, and
 * again once the box, the pointer or the limit has changed.
 */
#include "track/occlusion/occlusion_checking_area.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "foundation/scalar.h"

namespace Brimvale {

using Engine::Vec3;

void OcclusionCheckingArea::Describe(Engine::Fields& fields) {
    fields("AreaId", AreaId);
    fields("DirectionAngleThresholdDeg", DirectionAngleThresholdDeg);
}

void OcclusionCheckingArea::UpdateInternalValues() {
    boxCollider = Object().GetComponent<Engine::BoxCollider>();
    if (!boxCollider) throw std::runtime_error("BoxCollider component is missing for OcclusionCheckingArea");
    // The limit is compared with the dot product of two unit vectors, where a larger product means
    // a smaller angle. The default of 45 degrees gives about 0.707.
    directionAngleThresholdDot = Math::Util::Cos(DirectionAngleThresholdDeg);
    SolveAndUpdateDirectionPointerValues();
    CalculateAABB();
}

void OcclusionCheckingArea::SolveAndUpdateDirectionPointerValues() {
    constexpr float kMinSquaredPointerDistance = 0.01f;
    // Set first so that both early returns leave a usable unit vector instead of an earlier
    // direction.
    directionPointerDir = Engine::kUp;
    const Engine::GameObject* pointer = Object().Find("DirectionPointer");
    if (!pointer) {
        return Engine::Log::Error(
            "OcclusionCheckingArea is missing the DirectionPointer child object needed to solve area direction. (" +
            Object().Path() + ")");
    }
    const Vec3 toPointer = pointer->Position() - Object().Position();
    // Both sides are squared, so 0.01 stands for a distance of 0.1. Normalizing a vector near zero
    // would give no dependable direction.
    if (glm::dot(toPointer, toPointer) < kMinSquaredPointerDistance) {
        return Engine::Log::Warning(
            "OcclusionCheckingArea's DirectionPointer should be moved from the parent object transform, toward the "
            "intended area direction.");
    }
    directionPointerDir = glm::normalize(toPointer);
}

void OcclusionCheckingArea::CalculateAABB() {
    aabb = boxCollider->WorldBounds();
}

bool OcclusionCheckingArea::IsCameraWithinDirectionPointerThreshold(const Engine::Camera& cam) const {
    return glm::dot(cam.Object().Forward(), directionPointerDir) >= directionAngleThresholdDot;
}

bool OcclusionCheckingArea::IsCameraInsideOOBB(Vec3 camPosition) const {
    // In the object's own frame the box is axis-aligned, so each coordinate need only be compared
    // with half the size. For a size of 4, 1.9 from the centre is inside and 2 is outside.
    const Vec3 fromCenter = Object().InverseTransformPoint(camPosition) - boxCollider->Center;
    return glm::all(glm::lessThan(glm::abs(fromCenter), boxCollider->Size * 0.5f));
}

Vec3 OcclusionCheckingArea::GetWorldPositionForNormalizedLocalPosition(float xNorm, float yNorm, float zNorm) const {
    return Object().TransformPoint(boxCollider->Center + boxCollider->Size * (Vec3(xNorm, yNorm, zNorm) - 0.5f));
}

bool OcclusionCheckingArea::DebugIsAreaIdDuplicate(AreaList all) const {
    // Areas without an ID all hold kAreaIdNone, which must not count as a clash.
    return IsAreaIdAssigned() && std::ranges::any_of(all, [&](const OcclusionCheckingArea* other) {
               return other && other != this && other->AreaId == AreaId;
           });
}

bool OcclusionCheckingArea::DebugIsAABBExactDuplicate(AreaList all) const {
    return std::ranges::any_of(all, [&](const OcclusionCheckingArea* other) {
        return other && other != this && other->aabb.Min == aabb.Min && other->aabb.Max == aabb.Max;
    });
}

bool OcclusionCheckingArea::AutoAssignFreeId(AreaList all) {
    // Counts in the AreaId field itself, because DebugIsAreaIdDuplicate reads it from there. With
    // 1 and 2 taken it stops at 3, and the area's earlier ID is lost either way.
    for (AreaId = kFirstAreaId; AreaId <= kLastAreaId; ++AreaId) {
        if (!DebugIsAreaIdDuplicate(all)) return true;
    }
    AreaId = kAreaIdNone;
    return false;
}

}  // namespace Brimvale
