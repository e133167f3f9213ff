#pragma once

#include "foundation/vector3.h"

namespace Brimvale::Math {

struct Matrix3x3;

/// A rotation, with w as the scalar part. The default value is zero, not the identity. Angles are in degrees.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion Identity;

    /// Any index outside the components reads 0 and ignores writes.
    constexpr float operator[](int index) const { return index == 3 ? w : Vector3(x, y, z)[index]; }
    constexpr void Set(int index, float value) {
        if (index == 0) x = value;
        if (index == 1) y = value;
        if (index == 2) z = value;
        if (index == 3) w = value;
    }

    /// Rotating by `a * b` applies b first.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x,
                w * b.z + x * b.y - y * b.x + z * b.w, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    /// Rotates a vector; a non-unit quaternion also scales it by its squared length.
    constexpr Vector3 operator*(Vector3 v) const {
        const Quaternion rotated = *this * ToPureQuaternion(v) * Inverse();
        return {rotated.x, rotated.y, rotated.z};
    }
    constexpr Quaternion operator+(Quaternion b) const { return {x + b.x, y + b.y, z + b.z, w + b.w}; }
    constexpr Quaternion operator-(Quaternion b) const { return {x - b.x, y - b.y, z - b.z, w - b.w}; }
    constexpr Quaternion operator-() const { return {-x, -y, -z, -w}; }
    constexpr Quaternion operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Quaternion operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr bool operator==(const Quaternion&) const = default;

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return Util::Sqrt(sqrMagnitude()); }
    /// A quaternion that is almost zero is returned as it is.
    Quaternion normalized() const { return IsAlmostZero(*this) ? *this : *this * (1.0f / magnitude()); }
    void Normalize() { *this = normalized(); }
    /// The conjugate, which is the inverse of a unit quaternion.
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// The inverse of Euler: x and z in [-180, 180], y in [-90, 90].
    Vector3 EulerAngles() const;

    static constexpr Quaternion ToPureQuaternion(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static bool IsAlmostZero(Quaternion a);
    /// Compares components, so q and -q differ.
    static bool IsAlmostEqual(Quaternion a, Quaternion b) { return IsAlmostZero(a - b); }

    /// The axis must be of unit length.
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    /// Turns about X, then Y, then Z (fixed axes).
    static Quaternion Euler(Vector3 eulerAngles);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    /// The shortest rotation from the direction of v1 to that of v2.
    static Quaternion FromToRotation(Vector3 v1, Vector3 v2);
    /// The rotation that takes right, up and forward onto the axes of an orthonormal basis.
    static Quaternion FromBasis(const Matrix3x3& mtx);
    /// A normalised blend that does not look for the shorter arc.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return (a + (b - a) * t).normalized(); }
    /// Blends along the shorter arc at constant angular speed; t is not clamped.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    /// q raised to a real power.
    static Quaternion Exp(Quaternion q, float exp);
};

inline constexpr Quaternion Quaternion::Identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace Brimvale::Math
