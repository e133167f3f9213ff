/*
 * Composes trees and other plants from a few tapering posts, lathed outlines and lumps, then
 * writes each under its own name. A builder places its parts around the origin, with the ground at
 * y = 0 and the feet below it, so that uneven ground shows no gap. Colours and seeds are
 * parameters where one builder serves several models. Seeds are fixed numbers, and a different one
 * sets apart variants that share a form.
 */
#include "generators/models/scenery/parts.h"
#include "generators/models/scenery/scenery.h"

namespace Models {
namespace {

constexpr std::uint32_t kBark = 0x7a5238;

// Adds one unit of height and sinks the post by as much, so the top still ends at `height`.
Shape Trunk(float radius, float height) {
    return Post(radius, radius * 0.6f, height + 1, 4, kBark).Moved({0, -1, 0});
}

Shape Palm(float height, float lean, Paint leaves) {
    // The middle has a quarter of the lean at 55% of the height, so the upper half slants more and
    // the trunk seems to curve. `Palm(15, 3)` passes through (0.75, 8.25) on its way to (3, 15).
    const Vec3 middle(lean * 0.25f, height * 0.55f, 0), top(lean, height, 0);
    const Shape crown = Frond(7, 2.8f, 1.5f, 2.2f, leaves).AroundY(7).Roughened(0.5f, 2).Mottled(0.08f, 1);
    return Limb({0, -1, 0}, middle, 0.7f, 0.5f, 3, 0xa9784e) + Limb(middle, top, 0.5f, 0.35f, 3, 0xa9784e) +
           crown.Moved(top);
}

Shape RoundTree(Paint leaves, unsigned seed) {
    return Trunk(0.9f, 6) + Lump({5.6f, 5.2f, 5.6f}, leaves, seed).Moved({0, 9, 0});
}

Shape Oak(Paint leaves) {
    return Trunk(1.3f, 8) + Lump({7, 5.5f, 7}, leaves, 4).Moved({-1.5f, 11.5f, 0}) +
           Lump({4.6f, 4, 4.6f}, leaves.Shaded(1.15f), 5).Moved({4.4f, 8.5f, -1});
}

Shape Pine(Paint needles, Paint tip) {
    // The cones overlap, from 3 to 12, 8 to 16 and 13 to 20, which hides their open undersides.
    // The middle one is turned by 36 degrees, half of a fifth of a circle, so its corners fall
    // between those of its neighbours.
    return Trunk(0.8f, 4) + Post(5.2f, 0, 9, 5, needles).Moved({0, 3, 0}) +
           Post(4, 0, 8, 5, needles.Shaded(1.12f)).TurnedY(36).Moved({0, 8, 0}) +
           Post(2.7f, 0, 7, 5, tip).Moved({0, 13, 0});
}

Shape Cypress() {
    return Lathe({{0.6f, -1, 0x2c6b45}, {2.3f, 4, 0x35804e}, {0, 18}}, 5).Mottled(0.08f, 2);
}

/// A tall trunk under flat layers of leaves.
Shape JungleTree(Paint leaves, unsigned seed) {
    const auto layer = [&](float radius, float shade) {
        // The underside is the darkest part, and the rim lies at y = 0 of the layer.
        return Lathe({{0, -0.8f, leaves.Shaded(shade * 0.8f)}, {radius, 0, leaves.Shaded(shade)}, {0, radius * 0.5f}},
                     6)
            .Roughened(1, seed)
            .Mottled(0.08f, seed);
    };
    return Trunk(1.7f, 22) + layer(11, 1).Moved({0, 20, 0}) + layer(7, 1.2f).Moved({4, 13, 1});
}

Shape Fern(Paint leaves) {
    // The negative droop leaves the tips 2.6 above the root instead of below it.
    return Frond(6, 2.6f, 4.2f, -2.6f, leaves).AroundY(5).Roughened(0.4f, 1).Mottled(0.1f, 1);
}

Shape Cactus() {
    const Paint green = 0x3f9b58;
    const auto column = [&](float radius, float height) {
        return Lathe({{radius, 0, green}, {radius, height, green.Shaded(1.2f)}, {0, height + radius}}, 4);
    };
    const auto arm = [&](float x, float y) {
        // The limb runs up to the axis of the upright column, which covers its open end.
        return Limb({0, y - 1, 0}, {x, y, 0}, 0.7f, 0.7f, 3, green) + column(0.8f, 3.6f).Moved({x, y - 0.5f, 0});
    };
    return column(1.1f, 12).Moved({0, -1, 0}) + arm(2.8f, 5.5f) + arm(-2.6f, 4);
}

Shape DeadTree() {
    const Paint wood = 0x8d7462;
    // Branches start inside the trunk: at height 5 its axis is at x = 0.8 * 6 / 12 = 0.4, just
    // where the last one begins.
    return Limb({0, -1, 0}, {0.8f, 11, 0}, 0.9f, 0, 3, wood) + Limb({0.2f, 3.5f, 0}, {-4, 9, 1}, 0.5f, 0, 3, wood) +
           Limb({0.4f, 5, 0}, {4, 9.5f, -1}, 0.45f, 0, 3, wood);
}

}  // namespace

void WritePlants(const ModelFolder& folder) {
    folder.Write("scenery/palm", Palm(15, 3, 0x3fae4e));
    folder.Write("scenery/palm_tall", Palm(22, -2, 0x2f9a58));
    folder.Write("scenery/tree", RoundTree(0x58b540, 1));
    folder.Write("scenery/tree_blossom", RoundTree(0xffa3c9, 2));
    folder.Write("scenery/tree_autumn", RoundTree(0xffa733, 3));
    folder.Write("scenery/oak", Oak(0x3f9c42));
    folder.Write("scenery/pine", Pine(0x24794f, 0x2d9763));
    folder.Write("scenery/pine_snow", Pine(0x2f7f75, 0xf4faff));
    folder.Write("scenery/cypress", Cypress());
    folder.Write("scenery/jungle_tree", JungleTree(0x2d9443, 1));
    folder.Write("scenery/jungle_tree_lime", JungleTree(0x6dbb35, 2));
    folder.Write("scenery/fern", Fern(0x4cc04a));
    folder.Write("scenery/fern_red", Fern(0xf0563c));
    folder.Write(
        "scenery/bush",
        Lathe({{2.6f, -0.5f, 0xe6e6e6}, {2.9f, 1.6f, 0xffffff}, {0, 3.6f}}, 5).Roughened(0.4f, 1).Mottled(0.08f, 1));
    folder.Write("scenery/cactus", Cactus());
    folder.Write("scenery/dead_tree", DeadTree());
}

}  // namespace Models
