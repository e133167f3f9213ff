#pragma once

#include <array>
#include <functional>
#include <vector>

#include "generators/models/toolkit/paint.h"

namespace Models {

struct Face {
    std::array<Vec3, 3> Corners;  ///< Clockwise, seen from outside.
    Paint Coat;

    Vec3 Center() const { return (Corners[0] + Corners[1] + Corners[2]) / 3.0f; }
    Vec3 Normal() const { return glm::normalize(glm::cross(Corners[1] - Corners[0], Corners[2] - Corners[0])); }
};

/// Flat-shaded triangles in the game's frame: metres, +X right, +Y up, +Z forward.
/// Shapes are values: `Cone(2, 5, 6, green).Moved({0, 1, 0}) + Cylinder(0.3f, 1, 5, brown)` is a tree.
class Shape {
public:
    /// Adds a convex polygon whose corners run clockwise. Triangles without area are left out.
    Shape& AddPolygon(const std::vector<Vec3>& corners, Paint paint);
    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) { return left += right; }

    Shape Moved(Vec3 offset) const;
    Shape Scaled(Vec3 factors) const;
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    /// A positive angle tips +Z down.
    Shape TurnedX(float degrees) const { return Turned(degrees, {1, 0, 0}); }
    /// A positive angle turns +Z to the right.
    Shape TurnedY(float degrees) const { return Turned(degrees, {0, 1, 0}); }
    /// A positive angle lifts +X.
    Shape TurnedZ(float degrees) const { return Turned(degrees, {0, 0, 1}); }
    /// The shape together with its mirror image across X = 0.
    Shape BothSides() const { return *this + Scaled({-1, 1, 1}); }
    /// `count` copies spread evenly round the Y axis.
    Shape AroundY(int count) const;
    Shape InsideOut() const;
    /// Every face also seen from behind: leaves, flags, fins.
    Shape TwoSided() const;

    /// Moves every corner to where `move` says.
    Shape Deformed(const std::function<Vec3(Vec3)>& move) const;
    /// Moves corners by up to `distance` along each axis. Corners that met still meet.
    Shape Roughened(float distance, unsigned seed) const;
    Shape Repainted(const std::function<Paint(const Face&)>& paintOf) const;
    /// Varies the brightness of the faces by up to `amount` (0.06 is subtle), which brings out the facets.
    Shape Mottled(float amount, unsigned seed) const;
    Shape Without(const std::function<bool(const Face&)>& isUnwanted) const;
    /// Drops the faces that look straight down, which nobody sees on something that stands on the ground.
    Shape WithoutUnderside() const;

    const std::vector<Face>& Faces() const { return faces; }

private:
    Shape Turned(float degrees, Vec3 axis) const;

    std::vector<Face> faces;
};

/// A number in -1..1 that depends only on the seed and on the point, to the millimetre.
float Noise(Vec3 point, unsigned seed);

}  // namespace Models
