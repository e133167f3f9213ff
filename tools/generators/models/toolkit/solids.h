#pragma once

#include "generators/models/toolkit/shape.h"

/// Basic solids. Unless it says otherwise, each stands on the origin: centred in X and Z, from Y = 0 upwards.
namespace Models {

using Ring = std::vector<Vec3>;
/// The paint of the face that starts at corner `side` of ring `ring`.
using LoftPainter = std::function<Paint(std::size_t ring, std::size_t side)>;

/// A skin over rings of equally many corners. Looking from the last ring back at the first, they run clockwise.
Shape Skin(const std::vector<Ring>& rings, const LoftPainter& paintOf);
/// The same, closed with the (convex) first and last rings.
Shape Loft(const std::vector<Ring>& rings, Paint paint);
/// A horizontal regular polygon, clockwise seen from above, with a corner towards +Z.
Ring Circle(float radius, float height, int sides);

Shape Box(Vec3 size, Paint paint);
/// The box between two opposite corners.
Shape BoxBetween(Vec3 corner, Vec3 opposite, Paint paint);
/// A box whose top has another width and depth than its bottom; a top depth of 0 gives a roof.
Shape TaperedBox(Vec2 bottomSize, Vec2 topSize, float height, Paint paint);
Shape Cylinder(float radius, float height, int sides, Paint paint);
Shape Cone(float radius, float height, int sides, Paint paint);

/// A point of an outline that is spun round the Y axis, and the paint from there to the next point.
struct LathePoint {
    float Radius = 0;
    float Height = 0;
    Paint Coat{};
};
/// The outline runs from bottom to top on the outside. Start and end it at radius 0 to close the solid.
Shape Lathe(const std::vector<LathePoint>& outline, int sides);

/// Centred on the origin. It has 20 faces at detail 0, 80 at detail 1 and 320 at detail 2.
Shape Ball(float radius, int detail, Paint paint);
/// A convex outline in the XY plane, clockwise with X right and Y up, reaching `depth` / 2 to either side in Z.
Shape Prism(const std::vector<Vec2>& outline, float depth, Paint paint);
/// A bar of regular cross-section between two points.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides, Paint paint);
/// A single rectangle in the XY plane, centred on the origin and seen from -Z: signs, windows, stripes.
Shape Plate(Vec2 size, Paint paint);

}  // namespace Models
