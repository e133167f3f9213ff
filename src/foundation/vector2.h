/*
 * Adds, scales, compares and measures pairs of floats by value. The measuring methods rest on one
 * another: sqrMagnitude is a vector's Dot with itself, magnitude its root, and normalized divides
 * by that. The tolerance and the component picks come from Util.
 */
#pragma once

#include "foundation/scalar.h"

namespace Brimvale::Math {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Only declared here, because a class is still incomplete inside its own body and cannot hold
    // constexpr objects of its own type; the values follow the class.
    static const Vector2 zero;
    static const Vector2 one;

    /// Any index outside the components reads 0 and ignores writes.
    constexpr float operator[](int index) const { return index == 0 ? x : index == 1 ? y : 0.0f; }
    constexpr void Set(int index, float value) {
        if (index == 0) x = value;
        if (index == 1) y = value;
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // The compound forms go through the plain operators, so a change to those carries over.
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Exact, component by component, so a NaN component makes a vector unequal even to itself. Use
    // IsAlmostEqual for computed values.
    constexpr bool operator==(const Vector2&) const = default;

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return Util::Sqrt(sqrMagnitude()); }
    /// Not guarded: the zero vector gives NaN.
    Vector2 normalized() const { return *this / magnitude(); }
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Positive when b lies counter-clockwise of a.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    /// v turned a quarter turn clockwise.
    static constexpr Vector2 Cross(Vector2 v) { return {v.y, -v.x}; }
    // Picks per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Util::Min(a.x, b.x), Util::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Util::Max(a.x, b.x), Util::Max(a.y, b.y)}; }
    /// t is not clamped.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static bool IsAlmostEqual(Vector2 a, Vector2 b) {
        return Util::IsAlmostEqual(a.x, b.x) && Util::IsAlmostEqual(a.y, b.y);
    }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};

}  // namespace Brimvale::Math
