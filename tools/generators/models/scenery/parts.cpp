/*
 * Builds small parts from the toolkit's solids and returns each as a new shape, so callers chain
 * moves, turns and paint onto the result and join pieces with `+`. Nothing is kept between calls.
 * `Limb` is a `Post` carried into place, while the last few functions take a finished shape and
 * repeat or repaint it.
 */
#include "generators/models/scenery/parts.h"

#include <glm/gtc/quaternion.hpp>

namespace Models {

Shape Post(float bottomRadius, float topRadius, float height, int sides, Paint paint) {
    // Half a side's angle, 45 degrees for four sides, brings flats round to where the corners
    // were.
    return Lathe({{bottomRadius, 0, paint}, {topRadius, height}}, sides).TurnedY(180.0f / static_cast<float>(sides));
}

Shape Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Paint paint) {
    // The two ends must differ, since a zero vector has no direction to normalize.
    const glm::quat turn(Vec3(0, 1, 0), glm::normalize(to - from));
    return Post(fromRadius, toRadius, glm::distance(from, to), sides, paint).Deformed([&](Vec3 point) {
        return from + turn * point;
    });
}

Shape Block(Vec3 size, Paint paint) {
    return Box(size, paint).WithoutUnderside();
}

Shape Lump(Vec3 radii, Paint paint, unsigned seed) {
    // Roughened while still a unit ball, so the bumps stretch along with the radii.
    return Ball(1, 0, paint).Roughened(0.17f, seed).Scaled(radii).Mottled(0.07f, seed);
}

Shape Frond(float length, float width, float rise, float droop, Paint paint) {
    const Vec3 left(-width / 2, rise, length * 0.5f), right(width / 2, rise, length * 0.5f);
    return Shape()
        .AddPolygon({{0, 0, 0}, left, right}, paint.Shaded(0.9f))
        .AddPolygon({left, {0, -droop, length}, right}, paint)
        .TwoSided();
}

Shape Arc(float radius, float thickness, Vec2 degrees, int segments, const std::vector<Paint>& paints) {
    std::vector<Ring> rings;
    for (int i = 0; i <= segments; ++i) {
        const float angle =
            glm::radians(glm::mix(degrees.x, degrees.y, static_cast<float>(i) / static_cast<float>(segments)));
        const Vec3 outwards(std::sin(angle), std::cos(angle), 0);
        // The cross-section is a triangle with its edge outside and its flat side towards the
        // centre.
        const Vec3 front(0, 0, -thickness / 2);
        rings.push_back({outwards * (radius + thickness), outwards * radius - front, outwards * radius + front});
    }
    // Needs at least one paint, and at least one segment for the division above.
    return Skin(rings, [&](std::size_t ring, std::size_t) { return paints[ring % paints.size()]; });
}

Shape Patch(Vec2 corner, Vec2 opposite, Paint paint) {
    const Vec2 middle = (corner + opposite) * 0.5f;
    return Plate(glm::abs(opposite - corner), paint).TurnedX(90).Moved({middle.x, 0, middle.y});
}

Shape Sign(Vec2 size, Vec2 center, float distance, Paint paint) {
    return Plate(size, paint).Moved({center, -distance});
}

Shape FrontAndBack(const Shape& shape) {
    return shape.AroundY(2);
}

Shape Roof(Vec2 size, float height, Paint slopes, Paint gables) {
    return TaperedBox(size, {size.x, 0}, height, slopes).Repainted([&](const Face& face) {
        // Upright ends have a normal with y = 0, and faces that look down count as gables too.
        return face.Normal().y < 0.1f ? gables : slopes;
    });
}

Shape Sunlit(const Shape& shape, float contrast) {
    const Vec3 towardsLight = glm::normalize(Vec3(-0.5f, 1, -0.4f));
    return shape.Repainted([&](const Face& face) {
        // A face that looks straight up scores 0.84, so a contrast of 0.5 shades it by 1 + 0.5 *
        // 0.14 = 1.07.
        Paint paint = face.Coat.Shaded(1 + contrast * (glm::dot(face.Normal(), towardsLight) - 0.7f));
        paint.Surface = Finish::Glow;
        return paint;
    });
}

Shape Topped(const Shape& shape, float degrees, Paint top) {
    return shape.Repainted(
        [&](const Face& face) { return face.Normal().y > std::cos(glm::radians(degrees)) ? top : face.Coat; });
}

}  // namespace Models
