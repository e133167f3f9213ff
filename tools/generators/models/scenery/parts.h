#pragma once

#include "generators/models/toolkit/solids.h"

/// Pieces that many props are made of.
namespace Models {

/// A tapering upright without ends.
Shape Post(float bottomRadius, float topRadius, float height, int sides, Paint paint);
/// A bar without ends, which may taper.
Shape Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Paint paint);
/// A box without an underside.
Shape Block(Vec3 size, Paint paint);
/// An irregular lump of twenty faces, centred on the origin: foliage, a stone, a cloud.
Shape Lump(Vec3 radii, Paint paint, unsigned seed);
/// A leaf that leaves the origin along +Z, arches up by `rise` and ends `droop` below where it began.
Shape Frond(float length, float width, float rise, float droop, Paint paint);
/// An upright arc round the origin, clockwise from +Y as seen from the front. Each segment takes the next paint.
Shape Arc(float radius, float thickness, Vec2 degrees, int segments, const std::vector<Paint>& paints);
/// A rectangle that lies on the ground, between two corners given as (x, z).
Shape Patch(Vec2 corner, Vec2 opposite, Paint paint);
/// A plate that stands `distance` in front of the origin, with its centre at (x, y).
Shape Sign(Vec2 size, Vec2 center, float distance, Paint paint);
/// The shape and its copy seen from the other side.
Shape FrontAndBack(const Shape& shape);
/// A roof whose ridge runs along X, with gables in another paint.
Shape Roof(Vec2 size, float height, Paint slopes, Paint gables);
/// Keeps a shape bright from every side by painting its light on: faces vary by `contrast` with the way they look.
Shape Sunlit(const Shape& shape, float contrast);
/// Paints the faces that lie within `degrees` of looking straight up.
Shape Topped(const Shape& shape, float degrees, Paint top);

}  // namespace Models
