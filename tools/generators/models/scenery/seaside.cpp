/*
 * Builds boats, beach furniture and the larger works of a coast, then writes them as models. Hulls
 * are lofted between two outlines of the same five points, and round things are lathed or skinned
 * from rings. Long objects are described once and completed by mirroring across X or by a half
 * turn about Y. Thin sheets such as sails are made two-sided, since both of their faces can be
 * seen.
 */
#include "generators/models/scenery/parts.h"
#include "generators/models/scenery/scenery.h"

namespace Models {
namespace {

constexpr std::uint32_t kWhite = 0xffffff;
constexpr std::uint32_t kNavy = 0x23356b;

/// The bow points along -Z.
Shape Hull(float length, float beam, float height, Paint paint) {
    const auto outline = [&](float y, float size) {
        // For the yacht, x is 4.5 and z is 18 at full size: straight sides from the stern at 18 to
        // -5.4, then a point at -18. Both outlines must list their corners in the same order.
        const float x = beam / 2 * size, z = length / 2 * size;
        return Ring{{-x, y, z}, {x, y, z}, {x, y, -z * 0.3f}, {0, y, -z}, {-x, y, -z * 0.3f}};
    };
    // The flat top is within 10 degrees of level, so it alone becomes planking.
    return Topped(Loft({outline(-0.5f, 0.8f), outline(height, 1)}, paint).WithoutUnderside(), 10, 0xe3b97f);
}

Shape Yacht() {
    const auto deck = [](float length, float y) {
        return (TaperedBox({6.4f, length}, {6, length - 3}, 2, kNavy).WithoutUnderside() +
                Block({7, 0.8f, length - 1}, kWhite).Moved({0, 2, 0}))
            .Moved({0, y, 3});
    };
    // A deck is 2 + 0.8 = 2.8 high, so the second one starts at 3.6 + 2.8 = 6.4.
    return Hull(36, 9, 3.6f, kWhite) + deck(19, 3.6f) + deck(11, 6.4f);
}

Shape Sailboat(Paint jib) {
    const Shape sails = Shape()
                            .AddPolygon({{0, 3, -0.5f}, {0, 21, -0.5f}, {1.6f, 3, 8}}, Glow(0xfffaf0))
                            .AddPolygon({{0, 2.5f, -8}, {0, 18, -0.9f}, {1.4f, 3, -1}}, jib);
    return Hull(17, 4.6f, 1.8f, kNavy) + sails.TwoSided();
}

Shape Lighthouse() {
    const Paint red = 0xe8403a;
    // Each paint fills the band above its point. Two points at height 38 with different radii make
    // the roof jut out over the lantern.
    return Lathe({{6, -3, kWhite},
                  {5.3f, 8, red},
                  {4.7f, 16, kWhite},
                  {4.1f, 24, red},
                  {3.6f, 32, kNavy},
                  {5.2f, 33, kNavy},
                  {2.8f, 33.5f, Glow(0xffee9a)},
                  {2.8f, 38, red},
                  {3.8f, 38, red},
                  {0, 43}},
                 7);
}

Shape Parasol() {
    // The number of sides must stay even, or two panels of one colour would meet.
    const Shape canopy = Skin({Circle(4, 4.6f, 6), Circle(0, 6.4f, 6)}, [](std::size_t, std::size_t side) {
        return side % 2 == 0 ? Glow(0xffffff) : Glow(0xd6d6d6);
    });
    return Post(0.15f, 0.15f, 6.5f, 3, kWhite).Moved({0, -1, 0}) + canopy.TwoSided();
}

Shape BeachHut() {
    return Block({7, 8, 7}, kWhite).Moved({0, -2, 0}) +
           Roof({8, 8.4f}, 3.4f, 0xc8c8c8, kWhite).TurnedY(90).Moved({0, 6, 0}) +
           Sign({2.4f, 4.4f}, {0, 2.2f}, 3.6f, 0x6a6a88);
}

/// The tower of a suspension bridge, with cables that come down 90 m to either side of it.
Shape BridgeTower() {
    const Paint red = 0xe8482e;
    constexpr float kX = 20.5f, kTop = 58, kReach = 90;
    constexpr int kBays = 6;
    Shape cable;
    const auto pointAt = [&](int bay) {
        // Falls from 1 at the tower to 0 at the far end, and its square makes the cable sag. Bay 3
        // of 6 gives 0.5, so the point is at height 2 + 56 * 0.25 = 16 and 45 m out.
        const float remaining = 1 - static_cast<float>(bay) / kBays;
        return Vec3(kX, 2 + (kTop - 2) * remaining * remaining, kReach * (1 - remaining));
    };
    for (int bay = 1; bay <= kBays; ++bay) {
        // The second limb is a hanger straight down to y = 0. The cable ends at height 2, not 0,
        // so a hanger has a length and `Limb` a direction.
        cable += Limb(pointAt(bay - 1), pointAt(bay), 0.6f, 0.6f, 3, red) +
                 Limb(pointAt(bay) * Vec3(1, 0, 1), pointAt(bay), 0.25f, 0.25f, 3, red);
    }
    Shape tower = TaperedBox({4, 5}, {2.6f, 3.2f}, kTop + 22, red).Moved({kX, -20, 0}).BothSides() +
                  FrontAndBack(cable.BothSides());
    for (const float y : {20.0f, 37.0f, 52.0f}) tower += Box({2 * kX, 4, 2.4f}, red.Shaded(0.92f)).Moved({0, y, 0});
    return tower;
}

Shape Tram() {
    const Shape body = Block({5, 2.8f, 13}, 0xc8322e) + Block({4.7f, 2.4f, 12}, 0xffe6b0).Moved({0, 2.8f, 0}) +
                       Box({5.6f, 0.7f, 14}, 0x6b3d2f).Moved({0, 5.2f, 0});
    // The windows stand 0.1 outside the upper body, whose half-length is 6 and half-width 2.35.
    // The half turn adds the opposite end and side.
    return body + FrontAndBack(Sign({3.8f, 1.6f}, {0, 4}, 6.1f, kNavy) +
                               Sign({10.5f, 1.6f}, {0, 4}, 2.45f, kNavy).TurnedY(90));
}

}  // namespace

void WriteSeaside(const ModelFolder& folder) {
    folder.Write("scenery/yacht", Yacht());
    folder.Write("scenery/sailboat_red", Sailboat(Glow(0xff5a4e)));
    folder.Write("scenery/sailboat_yellow", Sailboat(Glow(0xffc62e)));
    folder.Write("scenery/lighthouse", Lighthouse());
    folder.Write("scenery/parasol", Parasol());
    folder.Write("scenery/beach_hut", BeachHut());
    folder.Write("scenery/bridge_tower", BridgeTower());
    folder.Write("scenery/tram", Tram());
}

}  // namespace Models
