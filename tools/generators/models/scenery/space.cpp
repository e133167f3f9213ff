/*
 * Builds planets, spacecraft and buildings for a space setting and writes them out. Planets have a
 * radius of about one unit and lose their far side, since they are seen from the front alone; the
 * craft and buildings are full-sized. Colour on the planets is worked out for each face from its
 * centre, so it needs no texture. Open cones serve as dishes and are made two-sided to show the
 * inside as well.
 */
#include "generators/models/scenery/parts.h"
#include "generators/models/scenery/scenery.h"

namespace Models {
namespace {

constexpr std::uint32_t kHull = 0xf1f1f8;
constexpr std::uint32_t kRed = 0xff4f5e;

/// A knobbly tuber along X, two units long.
Shape Yam(int sides, unsigned seed) {
    const Paint skin = 0xd9693a;
    const Shape tuber = Lathe({{0, -1.1f, 0xa8455a},
                               {0.2f, -0.85f, skin},
                               {0.42f, -0.4f, 0xf08a46},
                               {0.46f, 0.15f, skin},
                               {0.3f, 0.65f, 0xa8455a},
                               {0, 1.05f}},
                              sides);
    // The lathe works along Y, so the tuber is laid along X before the bend, which depends on x.
    // It lifts the ends by 0.18 at one unit from the middle and leaves the middle where it is.
    return tuber.Roughened(0.05f, seed).Mottled(0.1f, seed).TurnedZ(90).Deformed([](Vec3 point) {
        return point + Vec3(0, 0.18f * point.x * point.x, 0);
    });
}

Shape PlanetRings(Paint inner, Paint outer) {
    constexpr int kSides = 24;
    // Three circles at one height make two flat bands, the outer from 2 to 1.7 and the inner from
    // 1.7 to 1.4. The tilt turns the upper side towards the front.
    return Skin({Circle(2, 0, kSides), Circle(1.7f, 0, kSides), Circle(1.4f, 0, kSides)},
                [&](std::size_t ring, std::size_t) { return ring == 0 ? outer : inner; })
        .TurnedX(-16);
}

Shape WithoutBack(const Shape& shape) {
    // The margin of 0.15 keeps a strip beyond the outline, so the edge stays closed when it is
    // seen slightly from the side.
    return shape.Without([](const Face& face) { return face.Normal().z > 0.15f; });
}

Shape BluePlanet() {
    return WithoutBack(Ball(1, 2, 0).Repainted([](const Face& face) {
        const Vec3 at = face.Center();
        const float land = std::sin(at.x * 4.1f + 1) * std::sin(at.y * 3.3f + at.x * 2) + 0.25f * Noise(at, 1);
        // Ice is tested first and so covers any land near the poles. The shade runs from 1.15 at x
        // = -1 to 0.55 at x = 1, as if lit from -X. The ball's own paint of 0 is replaced
        // everywhere.
        return Glow(std::abs(at.y) > 0.88f ? 0xf2f8ff : land > 0.3f ? 0x58c26a : 0x2f86e8).Shaded(0.85f - 0.3f * at.x);
    }));
}

Shape Moon() {
    return WithoutBack(Ball(1, 2, 0).Repainted([](const Face& face) {
        return Glow(0xfff6dc).Shaded(0.93f - 0.12f * face.Center().x + 0.05f * Noise(face.Center(), 2));
    }));
}

Shape Satellite() {
    // The panel spans x from 4.5 to 17.5 and so overlaps the end of its arm at 5. Just the panel
    // needs two sides.
    const Shape wing =
        Limb({0, 0, 0}, {5, 0, 0}, 0.3f, 0.3f, 3, kHull) + Sign({13, 5.4f}, {11, 0}, 0, Glow(0x2f6fe0)).TwoSided();
    return Box({4.4f, 6, 4.4f}, 0xffc23a).Moved({0, -3, 0}) + wing.BothSides() +
           Post(0, 3.4f, 2, 6, kHull).TwoSided().Moved({0, 3, 0});
}

Shape Rocket() {
    const Shape body =
        Lathe({{2.4f, 3, 0x565a78}, {4, 6, kHull}, {5.2f, 18, kRed}, {5.1f, 21, kHull}, {3.8f, 31, kRed}, {0, 41}}, 8);
    // The inner edge lies inside the body, whose radius is 4 at height 6 and about 5 at height 16.
    // The outer tips reach down to -1, below the nozzle at 3.
    const Shape fin = Prism({{3.6f, 6}, {4.6f, 16}, {9.4f, 6}, {9.4f, -1}}, 0.7f, kRed);
    return body + fin.TurnedY(30).AroundY(3);
}

Shape Saucer() {
    return Lathe({{0, -2.6f, Glow(0x8dff7a)},
                  {4, -2.2f, 0x8a8fb0},
                  {12, -0.4f, Glow(0x8dff7a)},
                  {12, 0.3f, 0xcfd3e6},
                  {5, 2.4f, Glow(0x6dfaff)},
                  {3.4f, 5.4f, Glow(0xb8fdff)},
                  {0, 6.4f}},
                 8);
}

Shape Habitat() {
    return Lathe({{13, -2, kHull}, {13, 3, Glow(0x6dfaff)}, {12.6f, 5, kHull}, {9, 11, 0xd9dcec}, {0, 14}}, 8) +
           Post(0.4f, 0, 12, 3, Glow(kRed)).Moved({0, 13, 0});
}

Shape Dish() {
    const Shape bowl = Post(0, 10, 4, 8, kHull).TwoSided() + Post(0.4f, 0.1f, 9, 3, kRed);
    // The bowl and its feed share an axis and tilt together about the bowl's tip. -50 degrees aims
    // them at the front, 40 degrees above the horizon. The move to 12 sets the tip on top of the
    // mast.
    return Post(3.6f, 1.2f, 14, 4, 0xa9aec8).Moved({0, -2, 0}) + bowl.TurnedX(-50).Moved({0, 12, 0});
}

}  // namespace

void WriteSpace(const ModelFolder& folder) {
    folder.Write("scenery/yam", Yam(6, 1).Scaled(14));
    // The inner ring radius of 1.4 leaves room for the tuber, which reaches 1.1 * 1.25 = 1.375
    // before it is roughened.
    folder.Write("scenery/yam_planet",
                 (Yam(12, 2).Scaled(1.25f).TurnedZ(18) + PlanetRings(Glow(0xffd98a), Glow(0xc77dff))).TurnedZ(12));
    folder.Write("scenery/blue_planet", BluePlanet());
    folder.Write("scenery/moon", Moon());
    folder.Write("scenery/star", Plate({1, 1}, Glow(0xffffff)).TurnedZ(45));
    folder.Write("scenery/satellite", Satellite());
    folder.Write("scenery/rocket", Rocket());
    folder.Write("scenery/saucer", Saucer());
    folder.Write("scenery/habitat", Habitat());
    folder.Write("scenery/dish", Dish());
}

}  // namespace Models
