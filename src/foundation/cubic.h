#pragma once

#include "foundation/vector3.h"

/// Cubic interpolation through four floats or points. t is not clamped.
namespace Brimvale::Math::Util {
namespace Detail {

template <typename T>
constexpr T CubicBezier(T p0, T p1, T p2, T p3, float t) {
    const T c = (p1 - p0) * 3.0f;
    const T b = (p2 - p1) * 3.0f - c;
    const T a = p3 - p0 - c - b;
    return p0 + (c * t + (b * (t * t) + a * (t * t * t)));
}

template <typename T>
constexpr T CatmullRom(T p0, T p1, T p2, T p3, float t) {
    const T square = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
    const T cube = p1 * 3.0f - p0 - p2 * 3.0f + p3;
    return (p1 * 2.0f + (p2 - p0) * t + square * (t * t) + cube * (t * t * t)) * 0.5f;
}

}  // namespace Detail

/// Runs from p0 to p3.
constexpr float CubicBezierInterpolate1D(float p0, float p1, float p2, float p3, float t) {
    return Detail::CubicBezier(p0, p1, p2, p3, t);
}
constexpr Vector2 CubicBezierInterpolate2D(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    return Detail::CubicBezier(p0, p1, p2, p3, t);
}
constexpr Vector3 CubicBezierInterpolate3D(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return Detail::CubicBezier(p0, p1, p2, p3, t);
}

/// Runs from p1 to p2.
constexpr float CubicCatmullRomInterpolate1D(float p0, float p1, float p2, float p3, float t) {
    return Detail::CatmullRom(p0, p1, p2, p3, t);
}
constexpr Vector2 CubicUniformCatmullRomInterpolate2D(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    return Detail::CatmullRom(p0, p1, p2, p3, t);
}
constexpr Vector3 CubicUniformCatmullRomInterpolate3D(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    return Detail::CatmullRom(p0, p1, p2, p3, t);
}

/// Runs from p1 to p2, with twice the tangents of a Catmull-Rom segment.
constexpr Vector2 CubicInterpolate2D(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const Vector2 a0 = p3 - p2 - p0 + p1;
    const Vector2 a1 = p0 - p1 - a0;
    return a0 * (t * t * t) + a1 * (t * t) + (p2 - p0) * t + p1;
}

}  // namespace Brimvale::Math::Util
