/*
 * Builds solids mainly from rings of corners. Skin joins each ring to the next and Loft adds the
 * two end caps; boxes, cylinders, cones, prisms and rods are all lofts, while Ball refines an
 * icosahedron instead. Faces point outwards only if the rings run clockwise seen from the last
 * one, so corner order matters throughout.
 */
#include "generators/models/toolkit/solids.h"

#include <glm/gtc/constants.hpp>

namespace Models {
namespace {

Ring Rectangle(Vec2 size, float height) {
    const Vec2 half = size * 0.5f;
    return {{-half.x, height, half.y}, {half.x, height, half.y}, {half.x, height, -half.y}, {-half.x, height, -half.y}};
}

// Two tips with two rings of five corners between them. Height 0.447 and radius 0.894 have squares
// that add up to 1, which puts the corners on the unit sphere. The lower ring takes the odd
// corners of a ten-sided circle, and so sits half a step round from the upper one.
Shape Icosahedron(Paint paint) {
    constexpr int kSides = 5;
    const float height = 1 / std::sqrt(5.0f);
    const Ring upper = Circle(2 * height, height, kSides);
    const Ring between = Circle(2 * height, -height, 2 * kSides);
    Shape solid;
    for (int i = 0; i < kSides; ++i) {
        const int next = (i + 1) % kSides;
        const Vec3 lower = between[2 * i + 1];
        const Vec3 nextLower = between[2 * next + 1];
        solid.AddPolygon({{0, 1, 0}, upper[i], upper[next]}, paint);
        solid.AddPolygon({upper[i], lower, upper[next]}, paint);
        solid.AddPolygon({upper[next], lower, nextLower}, paint);
        solid.AddPolygon({{0, -1, 0}, nextLower, lower}, paint);
    }
    return solid;
}

Shape SubdividedOnUnitSphere(const Shape& coarse) {
    Shape fine;
    for (const auto& [corners, paint] : coarse.Faces()) {
        const auto [a, b, c] = corners;
        // The sum needs no halving, as normalising discards its length. Both triangles along an
        // edge get the same point, so no gap opens.
        const Vec3 ab = glm::normalize(a + b);
        const Vec3 bc = glm::normalize(b + c);
        const Vec3 ca = glm::normalize(c + a);
        fine.AddPolygon({a, ab, ca}, paint).AddPolygon({b, bc, ab}, paint);
        fine.AddPolygon({c, ca, bc}, paint).AddPolygon({ab, bc, ca}, paint);
    }
    return fine;
}

}  // namespace

Shape Skin(const std::vector<Ring>& rings, const LoftPainter& paintOf) {
    Shape skin;
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        const Ring& from = rings[ring];
        const Ring& to = rings[ring + 1];
        for (std::size_t side = 0; side < from.size(); ++side) {
            const std::size_t next = (side + 1) % from.size();
            // `to.at` throws if the next ring has fewer corners than this one.
            skin.AddPolygon({from[side], from[next], to.at(next), to.at(side)}, paintOf(ring, side));
        }
    }
    return skin;
}

Shape Loft(const std::vector<Ring>& rings, Paint paint) {
    Shape solid = Skin(rings, [&](std::size_t, std::size_t) { return paint; });
    // The first ring is reversed to face away from the solid. A cap of radius 0, such as a cone's
    // tip, has no area and adds nothing.
    solid.AddPolygon({rings.front().rbegin(), rings.front().rend()}, paint);
    return solid.AddPolygon(rings.back(), paint);
}

Ring Circle(float radius, float height, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        ring.emplace_back(radius * std::sin(angle), height, radius * std::cos(angle));
    }
    return ring;
}

Shape Box(Vec3 size, Paint paint) {
    return TaperedBox({size.x, size.z}, {size.x, size.z}, size.y, paint);
}

Shape BoxBetween(Vec3 corner, Vec3 opposite, Paint paint) {
    const Vec3 middle = (corner + opposite) * 0.5f;
    // Box stands on its base, so Y takes the lower corner while X and Z take the middle. Corners
    // (1, 3, 0) and (3, 1, 2) give a 2 m cube moved to (2, 1, 1).
    return Box(glm::abs(opposite - corner), paint).Moved({middle.x, std::min(corner.y, opposite.y), middle.z});
}

Shape TaperedBox(Vec2 bottomSize, Vec2 topSize, float height, Paint paint) {
    return Loft({Rectangle(bottomSize, 0), Rectangle(topSize, height)}, paint);
}

Shape Cylinder(float radius, float height, int sides, Paint paint) {
    return Loft({Circle(radius, 0, sides), Circle(radius, height, sides)}, paint);
}

Shape Cone(float radius, float height, int sides, Paint paint) {
    return Loft({Circle(radius, 0, sides), Circle(0, height, sides)}, paint);
}

Shape Lathe(const std::vector<LathePoint>& outline, int sides) {
    std::vector<Ring> rings;
    rings.reserve(outline.size());
    for (const LathePoint& point : outline) rings.push_back(Circle(point.Radius, point.Height, sides));
    // Three points make two bands, so the last point's paint goes unused.
    return Skin(rings, [&](std::size_t ring, std::size_t) { return outline[ring].Coat; });
}

Shape Ball(float radius, int detail, Paint paint) {
    Shape ball = Icosahedron(paint);
    for (int i = 0; i < detail; ++i) ball = SubdividedOnUnitSphere(ball);
    // Scaling comes last because the subdivision works on the unit sphere.
    return ball.Scaled(radius);
}

Shape Prism(const std::vector<Vec2>& outline, float depth, Paint paint) {
    std::vector<Ring> rings(2);
    for (const Vec2 point : outline) {
        // The ring towards +Z comes first, because the outline is clockwise when seen from -Z,
        // where the last ring lies.
        rings[0].emplace_back(point, depth / 2);
        rings[1].emplace_back(point, -depth / 2);
    }
    return Loft(rings, paint);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides, Paint paint) {
    const Vec3 along = glm::normalize(to - from);
    // Z is the helper axis unless the bar runs nearly along it, where the cross product would
    // shrink towards zero. The two ends must differ, or `along` has no direction.
    const Vec3 across = glm::normalize(glm::cross(along, std::abs(along.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0)));
    const glm::mat3 axes(across, along, glm::cross(across, along));
    // Half a step round, so that a square bar has flat sides up and across.
    const Shape upright = Cylinder(radius, glm::distance(from, to), sides, paint).TurnedY(180.0f / sides);
    return upright.Deformed([&](Vec3 point) { return from + axes * point; });
}

Shape Plate(Vec2 size, Paint paint) {
    const Vec2 half = size * 0.5f;
    return Shape().AddPolygon({{-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0}},
                              paint);
}

}  // namespace Models
