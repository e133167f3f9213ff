/*
 * Extends the two-component arithmetic to three components and fixes which axes count as right, up
 * and forward. Vector2 values widen into it silently, while narrowing has to be asked for. Lengths
 * are built on Dot, as in Vector2.
 */
#pragma once

#include "foundation/vector2.h"

namespace Brimvale::Math {

/// Cross(right, up) is forward, and a positive turn about up takes forward towards right.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Implicit, with z left at its default of 0, so a Vector2 can be passed wherever a Vector3 is
    // expected.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
    // Explicit because z is lost.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 right;
    static const Vector3 up;
    static const Vector3 forward;

    /// Any index outside the components reads 0 and ignores writes.
    constexpr float operator[](int index) const { return index == 0 ? x : index == 1 ? y : index == 2 ? z : 0.0f; }
    constexpr void Set(int index, float value) {
        if (index == 0) x = value;
        if (index == 1) y = value;
        if (index == 2) z = value;
    }

    // As a free function it lets either operand convert, so a Vector2 on the left can be added to
    // a Vector3.
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // Exact comparison without tolerance; 0 and -0 count as equal.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return Util::Sqrt(sqrMagnitude()); }
    /// Not guarded: the zero vector gives NaN.
    Vector3 normalized() const { return *this / magnitude(); }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapped
    // gives (0, 0, -1). Parallel inputs give the zero vector, which must not then be normalized.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // With Max, this gives the corners of the box around two points, whichever way they lie.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Util::Min(a.x, b.x), Util::Min(a.y, b.y), Util::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Util::Max(a.x, b.x), Util::Max(a.y, b.y), Util::Max(a.z, b.z)};
    }
    /// t is not clamped.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static bool IsAlmostEqual(Vector3 a, Vector3 b) {
        return Util::IsAlmostEqual(a.x, b.x) && Util::IsAlmostEqual(a.y, b.y) && Util::IsAlmostEqual(a.z, b.z);
    }
};

// Defined after the class, where the type is complete; inline lets every source file that includes
// the header share one definition.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};

}  // namespace Brimvale::Math
