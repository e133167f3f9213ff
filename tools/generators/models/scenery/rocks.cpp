/*
 * Turns stacked outlines and arcs into rocks, then roughens and mottles them so that the regular
 * solids look natural. Most outlines start below y = 0, which buries the foot. An outline point's
 * paint colours the band above it, so the last point needs none. Roughening comes before any
 * repainting that depends on where a face lies. The volcano differs in scale: it is about one unit
 * high, and its smoke is added after the cone is painted.
 */
#include "generators/models/scenery/parts.h"
#include "generators/models/scenery/scenery.h"

namespace Models {
namespace {

Shape Rock(unsigned seed) {
    return Lathe({{4.2f, -1, 0xdddddd}, {3.6f, 2.6f, 0xffffff}, {0, 4.6f}}, 5)
        .Roughened(0.9f, seed)
        .Mottled(0.1f, seed);
}

/// A table mountain of banded sandstone.
Shape Butte(float radius, float height, unsigned seed) {
    // Heights and radii are fractions of the arguments. `Butte(20, 48, 1)` narrows from 34 at the
    // foot to 21 at height 16.8 and 18 at the top, where two points at one height make a flat cap.
    const Shape stack = Lathe({{radius * 1.7f, -4, 0xd9773f},
                               {radius * 1.05f, height * 0.35f, 0xb9502f},
                               {radius, height * 0.68f, 0xf2b27a},
                               {radius * 0.98f, height * 0.78f, 0xc85f36},
                               {radius * 0.9f, height, 0xe58d4f},
                               {0, height}},
                              6);
    // Tied to the radius, so a slim hoodoo is not torn apart by bumps made for a wide butte: 0.45
    // against 2.
    return stack.Roughened(radius * 0.1f, seed).Mottled(0.06f, seed);
}

Shape RockArch() {
    // The ends reach 15 degrees below the horizontal, which sinks the feet to about y = -6 after
    // scaling.
    return Arc(27, 11, {-105, 105}, 9, {0xeeeeee, 0xffffff, 0xdddddd})
        .Roughened(1.6f, 4)
        .Mottled(0.08f, 4)
        .Scaled({1, 0.85f, 1});
}

Shape Crystals() {
    const auto shard = [](float height) {
        return Lathe({{0.9f, -1, Glow(0xc4c4d8)}, {1.6f, height * 0.75f, Glow(0xffffff)}, {0, height}}, 4);
    };
    // Each shard tilts about its own foot before it is moved, so the feet stay close together.
    return (shard(13) + shard(8).TurnedZ(30).Moved({-0.8f, 0, 0.5f}) +
            shard(6.5f).TurnedZ(-36).TurnedY(25).Moved({0.9f, 0, 0}))
        .Mottled(0.2f, 6);
}

Shape Crater() {
    return Lathe({{13, -1, 0xffffff}, {9, 3, 0xb0b0c0}, {5, 0.6f, 0x9898ac}, {0, 0.6f}}, 8)
        .Roughened(0.6f, 2)
        .Mottled(0.06f, 2);
}

Shape Crag() {
    const Shape spire = Lathe({{11, -8, 0x8a8fb0}, {7, 14, 0x9ea3c2}, {3.4f, 26, 0xffffff}, {0, 37}}, 5);
    return spire.Roughened(2, 3).Mottled(0.08f, 3);
}

/// For the horizon, with its plume.
Shape Volcano() {
    const Shape cone = Lathe({{1.9f, 0, 0x3c6a4a},
                              {1, 0.36f, 0x56475a},
                              {0.5f, 0.76f, 0x4a3a4c},
                              {0.24f, 1.05f, Glow(0xffd23a)},
                              {0, 1.14f}},
                             13)
                           .Roughened(0.05f, 1)
                           .Mottled(0.12f, 1);
    Shape volcano = cone.Repainted([](const Face& face) {
        const Vec3 center = face.Center();
        // The bar for the noise falls as the cone rises, from 0.65 at y = 0.5 to 0.15 at y = 1, so
        // lava is sparse below and dense near the crater.
        const bool isLava = center.y > 0.45f && center.y < 1.02f && Noise(center, 5) > 1.15f - center.y;
        return isLava ? Glow(0xff5a1f) : face.Coat;
    });
    for (unsigned puff = 0; puff < 4; ++puff) {
        // Later puffs are larger, paler and higher, and the square makes them drift faster: x is
        // 0, 0.09, 0.36 and 0.81.
        const auto age = static_cast<float>(puff);
        volcano += Lump(Vec3(1.3f, 0.9f, 1) * (0.15f + 0.06f * age), Paint(0x8f8494).Shaded(1 + 0.12f * age), puff)
                       .Moved({0.09f * age * age, 1.26f + 0.17f * age, 0.3f});
    }
    return volcano;
}

}  // namespace

void WriteRocks(const ModelFolder& folder) {
    folder.Write("scenery/rock", Rock(1));
    folder.Write("scenery/boulder", Lump({5, 4, 4.4f}, 0xffffff, 7));
    folder.Write("scenery/butte", Butte(20, 48, 1));
    folder.Write("scenery/hoodoo", Butte(4.5f, 27, 2));
    folder.Write("scenery/rock_arch", RockArch());
    folder.Write("scenery/crystals", Crystals());
    folder.Write("scenery/crater", Crater());
    folder.Write("scenery/crag", Crag());
    folder.Write("scenery/volcano", Volcano());
}

}  // namespace Models
