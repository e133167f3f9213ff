/*
 * Builds things that hang in the air, some to be passed at full size and others about one or two
 * units wide for a backdrop. Most glow, and those that need shading get it from paint. Flat pieces
 * list their corners clockwise as seen from the front, and pieces that overlap are set at slightly
 * different depths. Alternating colours run round an even number of sides, so the pattern closes
 * without a double stripe.
 */
#include "generators/models/scenery/parts.h"
#include "generators/models/scenery/scenery.h"

namespace Models {
namespace {

/// A cloud to fly past, about 40 m long.
Shape Cloud() {
    const Shape puffs = Lump({12, 9, 11}, 0xffffff, 1) + Lump({10, 6, 9}, 0xffffff, 2).Moved({12, -2.5f, 1}) +
                        Lump({9, 5.5f, 8}, 0xffffff, 3).Moved({-12, -3, -1});
    return puffs.Repainted([](const Face& face) {
        Paint paint = Glow(0xffffff);
        // Blends from lilac below to white above, with a slight bias towards +X. A face that looks
        // straight to the front gets the even mix. This replaces the paint the lumps came with,
        // mottling included.
        paint.Color = glm::mix(Paint(0xcfc9f5).Color, paint.Color,
                               glm::smoothstep(-0.9f, 0.9f, face.Normal().y + 0.3f * face.Normal().x));
        return paint;
    });
}

/// The upper half of a disc in the XY plane.
Shape Dome(Vec2 center, Vec2 radii, float depth, Paint paint) {
    constexpr int kSegments = 6;
    std::vector<Vec3> outline;
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = glm::radians(180.0f * static_cast<float>(i) / kSegments);
        // Starts at -X and passes over the top to +X; the polygon then closes along the flat
        // bottom.
        outline.emplace_back(center + radii * Vec2(-std::cos(angle), std::sin(angle)), depth);
    }
    return Shape().AddPolygon(outline, paint);
}

/// A flat-bottomed cloud for a backdrop.
Shape FarCloud() {
    // The side domes come forward by 0.02 and 0.04, so they overlap the middle one in a fixed
    // order.
    return Dome({0, 0}, {0.5f, 0.46f}, 0, Glow(0xffffff)) + Dome({-0.55f, 0}, {0.45f, 0.24f}, -0.02f, Glow(0xf4f4fa)) +
           Dome({0.5f, 0}, {0.52f, 0.28f}, -0.04f, Glow(0xededf6));
}

/// A long thin evening cloud for a backdrop.
Shape FarStreak() {
    const Shape streak = Shape().AddPolygon(
        {{-1, 0, 0}, {-0.45f, 0.06f, 0}, {0.3f, 0.08f, 0}, {1, 0, 0}, {0.1f, -0.025f, 0}}, Glow(0xffffff));
    return streak + streak.Scaled(0.6f).Moved({0.55f, 0.12f, 0.02f});
}

Shape Balloon(Paint first, Paint second) {
    constexpr int kGores = 8;
    // The rings go from the mouth at height 4 to the crown at 24.5, where a radius of 0 closes the
    // envelope. The basket stands on y = 0.
    const std::vector<Ring> rings = {Circle(1.8f, 4, kGores), Circle(8, 12, kGores), Circle(9, 17, kGores),
                                     Circle(6, 22.5f, kGores), Circle(0, 24.5f, kGores)};
    return Skin(rings, [&](std::size_t, std::size_t gore) { return gore % 2 == 0 ? first : second; }) +
           Box({2.6f, 2.2f, 2.6f}, 0x8a5a38);
}

Shape Airship() {
    const Paint skin = 0xf6f1e6, trim = 0xff5a4e;
    const Shape envelope = Lathe(
        {{0, -30, skin}, {6, -18, skin}, {9, -3, trim}, {9, 3, skin}, {7.6f, 18, trim}, {3.6f, 26, trim}, {0, 28}}, 8);
    const Shape fin = Shape().AddPolygon({{0, -16, 6}, {0, -26, 11}, {0, -30, 10}, {0, -28, 0}}, trim).TwoSided();
    // The hull is lathed upright, so the fins are repeated around Y first. The quarter turn then
    // lays it along X with the nose towards -X. The gondola is added afterwards, in final
    // coordinates, and its top at -8.5 reaches into the envelope.
    return (envelope + fin.AroundY(4)).TurnedZ(90) + Box({12, 3, 4}, 0x2b4a9a).Moved({-3, -11.5f, 0});
}

Shape FloatingIsland() {
    const Shape rock =
        Lathe({{0, -24, 0x9a7f8f}, {11, -11, 0xb8977f}, {17, -2, 0x5fc24a}, {17.5f, 0, 0x7fd95a}, {0, 2}}, 6)
            .Roughened(1.4f, 2)
            .Mottled(0.07f, 2);
    const Shape tree = Post(0.9f, 0.6f, 6, 3, 0x7a5238) + Lump({5.4f, 5, 5.4f}, 0xffa3c9, 1).Moved({0, 9, 0});
    // The ground rises from 0 at the rim to 2 in the middle, so trees planted at y = 0 have their
    // feet inside it.
    return rock + tree.Moved({5, 0, 2}) + Post(4, 0, 14, 5, 0x2f9a58).Moved({-7, 0, -3});
}

Shape Rainbow() {
    Shape bow;
    float radius = 27;
    for (const std::uint32_t color : {0x9a6bff, 0x3fb6ff, 0x5fe06b, 0xffe23a, 0xff9a2e, 0xff4f5e}) {
        // Keeps just the slanted front face of each band, because the inner side and the back are
        // not needed once the half turn below adds a view from behind.
        bow += Arc(radius, 1.7f, {-112, 112}, 14, {Glow(color)}).Without([](const Face& face) {
            return face.Normal().z > -0.1f;
        });
        // Less than the thickness of 1.7, so neighbouring bands overlap by 0.1 and leave no gap.
        radius += 1.6f;
    }
    return FrontAndBack(bow);
}

}  // namespace

void WriteSky(const ModelFolder& folder) {
    folder.Write("scenery/cloud", Cloud());
    folder.Write("scenery/far_cloud", FarCloud());
    folder.Write("scenery/far_streak", FarStreak());
    folder.Write("scenery/balloon_red", Balloon(0xff4f5e, 0xfff3da));
    folder.Write("scenery/balloon_blue", Balloon(0x2b9cf0, 0xffd83a));
    folder.Write("scenery/airship", Airship());
    folder.Write("scenery/floating_island", FloatingIsland());
    folder.Write("scenery/rainbow", Rainbow());
    folder.Write("scenery/hoop", Arc(23, 1.8f, {0, 360}, 14, {Glow(0xffffff), Glow(0xc8c8c8)}).Moved({0, 4, 0}));
}

}  // namespace Models
