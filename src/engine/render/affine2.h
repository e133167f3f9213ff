#pragma once

#include <cmath>

#include "engine/render/rect.h"

namespace Engine {

/// A 2D transform, given by where it takes the two axes and the origin.
struct Affine2 {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin{0, 0};

    static Affine2 Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine2 Scaling(Vec2 factors) { return {{factors.x, 0}, {0, factors.y}, {0, 0}}; }
    /// Turns x towards y, which is clockwise on a screen whose y points down.
    static Affine2 Rotation(float degrees) {
        const float cosine = std::cos(glm::radians(degrees));
        const float sine = std::sin(glm::radians(degrees));
        return {{cosine, sine}, {-sine, cosine}, {0, 0}};
    }

    Vec2 ApplyToVector(Vec2 vector) const { return AxisX * vector.x + AxisY * vector.y; }
    Vec2 Apply(Vec2 point) const { return Origin + ApplyToVector(point); }
    /// The smallest upright rectangle around the transformed one.
    Rect Apply(const Rect& rect) const {
        const Vec2 size = glm::abs(AxisX * rect.Width()) + glm::abs(AxisY * rect.Height());
        return Rect::FromCenter(Apply(rect.Center()), size);
    }

    /// `inner` first, then this.
    Affine2 operator*(const Affine2& inner) const {
        return {ApplyToVector(inner.AxisX), ApplyToVector(inner.AxisY), Apply(inner.Origin)};
    }

    float Determinant() const { return AxisX.x * AxisY.y - AxisX.y * AxisY.x; }
    /// Meaningful only while the determinant is not zero.
    Affine2 Inverse() const {
        const float scale = 1 / Determinant();
        Affine2 inverse{Vec2(AxisY.y, -AxisX.y) * scale, Vec2(-AxisY.x, AxisX.x) * scale, {0, 0}};
        inverse.Origin = -inverse.ApplyToVector(Origin);
        return inverse;
    }

    /// Neither rotated, sheared nor mirrored.
    bool IsUpright() const { return AxisX.y == 0 && AxisY.x == 0 && AxisX.x > 0 && AxisY.y > 0; }
};

}  // namespace Engine
