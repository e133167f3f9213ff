/*
 * Helpers for bounds, rotations and matrices that give degenerate input a defined result.
 * Directions go through `Normalized`, whose zero vector tells the callers that there is no
 * direction to use.
 */
#include "engine/scene/math.h"

#include <cmath>

namespace Engine {
namespace {

// Compared with a squared length, so vectors up to 1e-6 long count as zero.
constexpr float kTinySquared = 1e-12f;

float WrappedDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    // Keeps the result below 360: -90 becomes 270, but a tiny negative angle plus 360 rounds to
    // 360 as a float.
    return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 size = Size();
    // Absolute values keep turned axes from cancelling out: a 4 by 2 box turned by 90 degrees
    // becomes 2 by 4.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z;
    return FromCenter(Vec3(matrix * Vec4(Center(), 1)), reach);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Normalized(Vec3 vector) {
    return glm::dot(vector, vector) > kTinySquared ? glm::normalize(vector) : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor applies first: roll, then pitch, then yaw. `EulerAngles` undoes this
    // order.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn; it is all given to the yaw.
    if (level < 1e-6) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    // Both arguments of the roll carry the cosine of the pitch, which cancels out while it is not
    // near zero.
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` was zero or parallel to the view. World up replaces it unless the view is itself nearly
    // vertical, where another zero cross product would threaten.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? kUp : -kForward * z.y, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The scale multiplies the rotated axes, so points are scaled first, then turned, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
