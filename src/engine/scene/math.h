#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>

// The scene is left-handed: x right, y up, z forward. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Constructed as (w, x, y, z).
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// Straight (not premultiplied) sRGB, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }
    static Color FromRgba(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

    Color operator*(const Color& other) const { return FromRgba(Rgba() * other.Rgba()); }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned box. It starts empty.
struct Bounds {
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (Min + Max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : Max - Min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec3 point) const {
        return glm::all(glm::greaterThanEqual(point, Min)) && glm::all(glm::lessThanEqual(point, Max));
    }

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }
    /// The smallest box around the transformed one.
    Bounds Transformed(const Mat4& matrix) const;
};

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

// Interpolations clamp `t` to 0..1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}
inline Color Lerp(Color from, Color to, float t) {
    return Color::FromRgba(glm::mix(from.Rgba(), to.Rgba(), Clamp01(t)));
}
/// Takes the shorter way round.
Quat Slerp(Quat from, Quat to, float t);

/// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);

Quat AngleAxis(float degrees, Vec3 axis);
/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
/// Turns z to `forward` and y as near to `up` as it can. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
