#pragma once

#include "engine/scene/math.h"

namespace Engine {

/// An axis-aligned rectangle. On screen, `Min` is the top left corner.
struct Rect {
    Vec2 Min{0, 0};
    Vec2 Max{0, 0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return !(Max.x > Min.x && Max.y > Min.y); }

    /// The point at `fraction` of the size: (0, 0) is `Min` and (1, 1) is `Max`.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    Rect Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
