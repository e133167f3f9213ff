#pragma once

#include "foundation/vector3.h"

namespace Brimvale::Math {

/// A directed 2D segment.
struct Line {
    Vector2 start;
    Vector2 end;

    Vector2 normalized() const { return (end - start).normalized(); }
    float magnitude() const { return (end - start).magnitude(); }
    constexpr float sqrMagnitude() const { return (end - start).sqrMagnitude(); }
};

/// A directed 3D segment.
struct Line3D {
    Vector3 start;
    Vector3 end;

    Vector3 normalized() const { return (end - start).normalized(); }
    float magnitude() const { return (end - start).magnitude(); }
};

/// Four corners. Each function that takes a quad says which order it expects.
struct Quad {
    Vector2 p0;
    Vector2 p1;
    Vector2 p2;
    Vector2 p3;
};

struct Quad3D {
    Vector3 p0;
    Vector3 p1;
    Vector3 p2;
    Vector3 p3;
};

/// An axis-aligned 2D box.
struct AABox {
    Vector2 center;
    Vector2 extents;  ///< The full width and height.
};

/// Where a ray hit.
struct RayCastOut {
    Vector3 hitPoint;
    Vector3 hitNormal;
};

}  // namespace Brimvale::Math
