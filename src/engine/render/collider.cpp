/*
 * Finds the nearest collider that a ray enters. Raycast drops triggers and colliders whose bounds
 * miss the box around the ray, then takes the ray into each remaining collider's space and calls
 * its Intersect. Distances are counted in steps, one step being the direction vector as passed in,
 * so they are metres only if that has unit length. Each hit lowers the limit for the colliders
 * after it.
 */
#include "engine/render/collider.h"

#include "engine/assets/fields.h"

namespace Engine {
namespace {

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.Min, b.Max)) && glm::all(glm::lessThanEqual(b.Min, a.Max));
}

std::optional<float> IntersectFront(Vec3 origin, Vec3 step, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float approach = glm::dot(normal, step);
    // Positive means the ray comes from behind, and zero that it runs along the plane. Both miss,
    // which also keeps zero out of the division below.
    if (approach >= 0) return std::nullopt;
    const float steps = glm::dot(normal, a - origin) / approach;
    const Vec3 point = origin + step * steps;
    const auto isInside = [&](Vec3 from, Vec3 to) {
        // A point exactly on an edge counts as inside.
        return glm::dot(glm::cross(to - from, point - from), normal) >= 0;
    };
    return steps >= 0 && isInside(a, b) && isInside(b, c) && isInside(c, a) ? std::optional(steps) : std::nullopt;
}

}  // namespace

void Collider::Describe(Fields& fields) {
    fields("IsTrigger", IsTrigger);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Center", Center);
    fields("Size", Size);
}

std::optional<float> BoxCollider::Intersect(Vec3 origin, Vec3 step, float maxSteps) const {
    const Bounds box = LocalBounds();
    // Each axis narrows the span of steps in which the ray is between that pair of faces. With
    // faces at 2 and 4, an origin at 0 and a step of 1, the span is 2 to 4. The box is hit if a
    // span common to all axes remains.
    float enter = std::numeric_limits<float>::lowest();
    float leave = maxSteps;
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // A ray parallel to these faces never crosses them, so it either stays between them
        // throughout or misses.
        if (step[axis] == 0) {
            if (origin[axis] < box.Min[axis] || origin[axis] > box.Max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (box.Min[axis] - origin[axis]) / step[axis];
        const float toMax = (box.Max[axis] - origin[axis]) / step[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    // A ray that starts inside the box has a negative enter and does not hit it.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Mesh", Mesh);
    fields.Shorthand("Mesh");
}

std::optional<float> MeshCollider::Intersect(Vec3 origin, Vec3 step, float maxSteps) const {
    if (!Mesh) return std::nullopt;
    const MeshData& data = Mesh->Data();
    const auto corner = [&](std::size_t index) { return data.Vertices[data.Indices[index]].Position; };
    std::optional<float> nearest;
    // Three indices make a triangle, so their number must be a multiple of three.
    for (std::size_t i = 0; i < data.Indices.size(); i += 3) {
        const std::optional<float> steps = IntersectFront(origin, step, corner(i), corner(i + 1), corner(i + 2));
        if (steps && *steps <= nearest.value_or(maxSteps)) nearest = steps;
    }
    return nearest;
}

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance) {
    // This box can be far larger than a slanting ray, so overlapping it only makes a collider
    // worth testing.
    Bounds reach{origin, origin};
    reach.Encapsulate(origin + direction * maxDistance);
    std::optional<RayHit> nearest;
    for (Collider* collider : Collider::AllActive()) {
        if (collider->IsTrigger || !Overlap(collider->WorldBounds(), reach)) continue;
        // The direction is not normalised again, so that a step in the collider's space is still a metre.
        const Mat4 toLocal = glm::inverse(collider->Object().WorldMatrix());
        // The 1 lets translation move the origin, and the 0 keeps it off the direction. Under a
        // scale of 2, a one-metre step becomes 0.5 local units, so a face 2 units away is 4 steps,
        // or 4 metres.
        const std::optional<float> distance = collider->Intersect(
            toLocal * Vec4(origin, 1), toLocal * Vec4(direction, 0), nearest ? nearest->Distance : maxDistance);
        // No comparison is needed, because the nearest distance so far was passed as the limit. At
        // equal distances the later collider wins.
        if (distance) nearest = RayHit{*distance, collider};
    }
    return nearest;
}

}  // namespace Engine
