/*
 * Builds the farm scenery, from giant carrots to a barn, a windmill and a rabbit. Round things are
 * spun profiles, flat details are panels set just off a wall, and paired parts are mirrored across
 * X. The windmill's sails are written as a model of their own, centred on the origin, so that they
 * can turn apart from the tower.
 */
#include "generators/models/scenery/parts.h"
#include "generators/models/scenery/scenery.h"

namespace Models {
namespace {

constexpr std::uint32_t kCarrot = 0xff7f1f;
constexpr std::uint32_t kWhite = 0xfbf6ea;

Shape CarrotTop(float size) {
    return Frond(2.2f, 1.7f, 3.4f, -5.4f, 0x4fbf3a).AroundY(3).Scaled(size);
}

/// Half out of the ground.
Shape Carrot() {
    return Sunlit(Lathe({{0.2f, -1.5f, kCarrot}, {1.7f, 6, 0xff9838}, {0, 7.2f}}, 6) + CarrotTop(1).Moved({0, 6.8f, 0}),
                  0.16f)
        .TurnedZ(7);
}

/// Two carrots that lean together over the road.
Shape CarrotArch() {
    const Shape carrot =
        Lathe({{0, 0, kCarrot}, {1.9f, 10, 0xff9030}, {2.9f, 19, kCarrot}, {3.2f, 25, 0xffa046}, {0, 27}}, 7) +
        CarrotTop(2.2f).Moved({0, 26, 0});
    // Scaling comes first, so the offsets stay in final units. The lean of 33 degrees carries the
    // top of the carrot, 33.75 long, from x 27 to about 8.6, and the mirrored one comes to meet
    // it.
    return Sunlit(carrot.Scaled(1.25f).TurnedZ(33).Moved({27, -3, 0}).BothSides(), 0.16f);
}

Shape Barn() {
    const Paint red = 0xd23c32;
    const Shape body =
        Prism({{-9, -2}, {-9, 8}, {-6, 14}, {0, 17}, {6, 14}, {9, 8}, {9, -2}}, 26, red).WithoutUnderside();
    // The layers are 0.1 apart: walls end at 13, white panels sit at 13.1 and the red doors at
    // 13.2. Each door spans x 0.3 to 3.3, which leaves a white strip between them.
    const Shape front = Sign({8, 8}, {0, 4}, 13.1f, kWhite) + Sign({3, 6.8f}, {1.8f, 3.9f}, 13.2f, red).BothSides() +
                        Sign({3, 3}, {0, 12}, 13.1f, kWhite);
    return Topped(body, 70, 0x5a5f78) + FrontAndBack(front);
}

Shape Silo() {
    return Lathe({{4.4f, -2, 0xdfe3ea}, {4.4f, 15, 0xd23c32}, {4.4f, 17, 0xdfe3ea}, {4.4f, 21, 0x7d8aa8}, {0, 25}}, 7);
}

Shape Windmill() {
    // Two points at height 24 with radii 4.4 and 5.2 form a flat ledge, so the cap juts out over
    // the tower.
    return Lathe({{7, -3, kWhite}, {4.4f, 24, 0xd23c32}, {5.2f, 24, 0xd23c32}, {0, 31}}, 7) +
           Sign({2.6f, 4.5f}, {0, 2.2f}, 6.4f, 0x7a5238);
}

/// They turn about Z.
Shape WindmillSails() {
    const Shape sail =
        Limb({0, 0, 0}, {0, 18, 0}, 0.4f, 0.3f, 3, 0x7a5238) + Sign({4.2f, 14}, {2.2f, 11}, 0, kWhite).TwoSided();
    // Copies can be spread round Y only, so the sail is laid down along Z, repeated four times and
    // stood up again, which leaves the four round Z.
    return sail.TurnedX(90).AroundY(4).TurnedX(-90);
}

Shape HayBale() {
    // The centre is lifted by 1.9, less than the radius of 2.3, so the bale settles a little into
    // the ground.
    return Lathe({{0, -1.8f, 0xe0aa3a}, {2.3f, -1.8f, 0xf7d05a}, {2.3f, 1.8f, 0xe0aa3a}, {0, 1.8f}}, 6)
        .TurnedX(90)
        .Moved({0, 1.9f, 0});
}

Shape Sunflower() {
    const Shape head = Post(2.3f, 0, 0.3f, 7, Glow(0xffd21f)).TwoSided() + Post(1.1f, 0, 0.9f, 5, 0x6b3d1f);
    // The stem is 8 long but sunk by 1, so it ends at 7, where the head is attached, tilted to
    // face -Z.
    return Post(0.25f, 0.2f, 8, 3, 0x3f9c42).Moved({0, -1, 0}) + head.TurnedX(-70).Moved({0, 7, -0.3f});
}

Shape Rabbit() {
    // The pink inner ear is moved towards -Z, the way the face looks, so that it shows in front of
    // the white.
    const Shape ear = Lump({1.3f, 5, 0.8f}, kWhite, 1) + Lump({0.7f, 3.6f, 0.5f}, 0xffa3b9, 2).Moved({0, 0, -0.55f});
    const Shape side = ear.TurnedZ(-12).Moved({2.1f, 20, -2}) +
                       Lump(Vec3(0.55f), 0x2a2244, 3).Moved({1.7f, 14.4f, -6.2f}) +
                       Lump({2, 1.4f, 3.4f}, kWhite, 4).Moved({3.8f, 1, -4});
    return Ball(1, 1, kWhite).Scaled({6, 6.5f, 6.5f}).Moved({0, 5.5f, 0}) +
           Ball(4.1f, 1, kWhite).Moved({0, 13.4f, -2.8f}) + side.BothSides() +
           Lump(Vec3(0.7f), 0xff7f9f, 5).Moved({0, 13, -6.9f});
}

}  // namespace

void WriteFarm(const ModelFolder& folder) {
    folder.Write("scenery/carrot", Carrot());
    folder.Write("scenery/carrot_arch", CarrotArch());
    folder.Write("scenery/barn", Barn());
    folder.Write("scenery/silo", Silo());
    folder.Write("scenery/windmill", Windmill());
    folder.Write("scenery/windmill_sails", WindmillSails());
    folder.Write("scenery/hay_bale", HayBale());
    folder.Write("scenery/sunflower", Sunflower());
    folder.Write("scenery/rabbit", Rabbit());
}

}  // namespace Models
