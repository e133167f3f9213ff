/*
 * Carries the same arithmetic to four components, with w treated like the other three throughout.
 * Vectors of two or three components convert to it implicitly and get zeros in the components they
 * lack, unless a w is given. Lengths again go from Dot through sqrMagnitude to magnitude and
 * normalized.
 */
#pragma once

#include "foundation/vector3.h"

namespace Brimvale::Math {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // Leaving out w gives 0, and the conversion is then implicit, so a call that needs another w
    // must pass it.
    constexpr Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
    // Needed although Vector2 converts to Vector3 and that to Vector4: the language applies only
    // one user-defined conversion implicitly. z and w stay 0.
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}

    static const Vector4 zero;
    static const Vector4 one;
    // The three directions have w = 0, matching what a converted Vector3 gets.
    static const Vector4 right;
    static const Vector4 up;
    static const Vector4 forward;

    /// Any index outside the components reads 0 and ignores writes.
    constexpr float operator[](int index) const {
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : index == 3 ? w : 0.0f;
    }
    // An index matches at most one of these tests, so one call changes at most one component.
    constexpr void Set(int index, float value) {
        if (index == 0) x = value;
        if (index == 1) y = value;
        if (index == 2) z = value;
        if (index == 3) w = value;
    }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4& operator+=(Vector4 v) { return *this = *this + v; }
    constexpr Vector4& operator-=(Vector4 v) { return *this = *this - v; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector4&) const = default;

    // Includes w: (1, 2, 2, 0) has a squared length of 9, but (1, 2, 2, 4) has 25. Clear w first
    // if only the spatial length is wanted.
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return Util::Sqrt(sqrMagnitude()); }
    /// Not guarded: the zero vector gives NaN.
    Vector4 normalized() const { return *this / magnitude(); }
    // Divides w by the length too.
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Util::Min(a.x, b.x), Util::Min(a.y, b.y), Util::Min(a.z, b.z), Util::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Util::Max(a.x, b.x), Util::Max(a.y, b.y), Util::Max(a.z, b.z), Util::Max(a.w, b.w)};
    }
    /// t is not clamped.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static bool IsAlmostEqual(Vector4 a, Vector4 b) {
        return Util::IsAlmostEqual(a.x, b.x) && Util::IsAlmostEqual(a.y, b.y) && Util::IsAlmostEqual(a.z, b.z) &&
               Util::IsAlmostEqual(a.w, b.w);
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::right{1.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::up{0.0f, 1.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::forward{0.0f, 0.0f, 1.0f, 0.0f};

}  // namespace Brimvale::Math
