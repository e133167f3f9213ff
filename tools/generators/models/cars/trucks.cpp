/*
 * Assembles two cars from primitive solids, with X across the car, Y up and the front towards +Z.
 * Each builder starts from a lofted body, adds the parts on the centre line to one shape, and
 * gathers the parts at positive X in a second shape that BothSides mirrors at the end. The road
 * wheels are not part of the shape: their design is returned beside it.
 */
#include "generators/models/cars/car_body.h"
#include "generators/models/cars/cars.h"

namespace Models {
namespace {

/// Square tubing through the points.
Shape Tubing(const std::vector<Vec3>& points, float radius, Paint paint) {
    Shape tubing;
    // Starting at 1 makes an empty list or a single point give an empty shape; four points give
    // three rods. The path stays open unless the caller repeats the first point.
    for (std::size_t i = 1; i < points.size(); ++i) tubing += Rod(points[i - 1], points[i], radius, 4, paint);
    return tubing;
}

}  // namespace

Car Mudlark() {
    const Paint sand = Glossy(0xf6c343);
    const WheelDesign wheels{.Rim = kWhitePaint, .Ring = kWhitePaint, .Spokes = 6, .RimRadius = 0.25f, .Width = 0.56f};
    Shape car = Body({.Sections = {{-2.0f, 1.04f, 0.6f, 1.46f, 1.46f},
                                   {-0.4f, 1.06f, 0.48f, 1.46f, 1.46f},
                                   {0.45f, 1.06f, 0.48f, 1.44f, 1.52f},
                                   {2.05f, 0.95f, 0.6f, 1.3f, 1.42f}},
                      .Coat = sand,
                      .Stripe = sand,
                      .Skirt = kBlackTrim,
                      .Flare = 0.3f});
    car += Block({0, 1.46f, -0.75f}, {1.66f, 0.06f, 2.1f}, kBlackTrim) +
           Driver({-0.4f, 1.98f, -0.25f}, Glossy(0xf5512f), 0x56753c);
    // Tilted while still at the origin, then moved; the other order would swing the pane around
    // the car's origin.
    car += Block({0, 0, 0}, {1.7f, 0.62f, 0.04f}, Glossy(0x9fd4ee)).TurnedX(-17).Moved({0, 1.82f, 0.45f});
    // These crossbars end at x 0.85, y 2.35, the two upper corners of the side tubing below, so
    // the three lines of numbers have to change together.
    for (const float z : {0.28f, -1.1f}) car += Tubing({{-0.85f, 2.35f, z}, {0.85f, 2.35f, z}}, 0.075f, kBlackTrim);
    // The spare is squashed to 0.6 along X first; the quarter turn then brings that thin direction
    // along Z, flat against the tail.
    car += Wheel(wheels).Scaled({0.6f, 0.9f, 0.9f}).TurnedY(90).Moved({0, 1.25f, -2.17f});
    car += Block({0.45f, 1.68f, -1.5f}, {0.4f, 0.42f, 0.5f}, 0xd9412c);
    for (const float z : {-2.05f, 2.15f}) car += Block({0, 0.62f, z}, {2.2f, 0.2f, 0.24f}, kBlackTrim);
    car += FrontPanel({0, 1.02f, 2.06f}, {0.8f, 0.46f}, kBlackTrim);
    // The strips sit 0.015 in front of the black panel, so the two surfaces don't coincide.
    for (const float y : {0.92f, 1.12f}) car += FrontPanel({0, y, 2.075f}, {0.8f, 0.05f}, kChrome);
    Shape right = Tubing({{0.92f, 1.42f, 0.55f}, {0.85f, 2.35f, 0.28f}, {0.85f, 2.35f, -1.1f}, {0.92f, 1.42f, -1.85f}},
                         0.075f, kBlackTrim) +
                  Block({0.4f, 1.68f, -0.62f}, {0.56f, 0.5f, 0.16f}, 0x8a5a34) +
                  RoundLamp({0.66f, 1.05f, 2.11f}, 0.17f, 1, kHeadlight, kBlackTrim) +
                  RearPanel({0.8f, 1.08f, -2.015f}, {0.24f, 0.34f}, kTailLight) + Exhaust({0.55f, 0.46f, -2.15f}, 0.1f);
    // Mirroring turns these two lamps into a row of four, at x -0.58, -0.2, 0.2 and 0.58.
    for (const float x : {0.2f, 0.58f}) right += RoundLamp({x, 2.54f, 0.4f}, 0.12f, 1, kHeadlight, kBlackTrim);
    return {car + right.BothSides(), wheels};
}

Car Bulwark() {
    const Paint blue = Glossy(0x2a78f0);
    const Paint yellow = Glossy(0xffcd2b);
    Shape car = Body({.Sections = {{-2.2f, 1.18f, 0.5f, 1.3f, 1.3f},
                                   {-0.1f, 1.2f, 0.38f, 1.3f, 1.3f},
                                   {0.1f, 1.2f, 0.38f, 1.68f, 1.7f},
                                   {2.0f, 1.18f, 0.38f, 1.66f, 1.7f},
                                   {2.15f, 1.1f, 0.42f, 1.55f, 1.6f}},
                      .Coat = blue,
                      .Stripe = blue,
                      .Skirt = kWhitePaint});
    car += Cabin({1.64f, 2.4f, {0.15f, 2.0f}, {0.25f, 1.7f}, 1.04f, 0.92f, blue, kWhitePaint, kWhitePaint});
    car += Block({0, 2.52f, 1.1f}, {1.1f, 0.14f, 0.24f}, kAmberLight) +
           Block({0, 1.31f, -1.15f}, {1.8f, 0.05f, 1.9f}, 0x565b70);
    car += Block({0, 1.5f, -0.5f}, {0.8f, 0.4f, 0.6f}, kBlackTrim) +
           Tubing({{0, 1.5f, -0.5f}, {0, 2.3f, -2.15f}}, 0.19f, yellow);
    // The cable ends at y 1.72, just below the hook's first point at 1.75, so the two overlap
    // without a gap.
    car += Tubing({{0, 2.25f, -2.15f}, {0, 1.72f, -2.2f}}, 0.04f, kBlackTrim);
    car +=
        Tubing({{0, 1.75f, -2.2f}, {0.15f, 1.56f, -2.2f}, {0, 1.42f, -2.2f}, {-0.15f, 1.56f, -2.2f}}, 0.055f, 0xe8402f);
    // Seven blocks as wide as their spacing, centred from -0.99 to 0.99, form an unbroken bar 2.31
    // wide. The odd count gives both ends the same yellow.
    for (int stripe = 0; stripe < 7; ++stripe) {
        car += Block({0.33f * static_cast<float>(stripe - 3), 0.62f, -2.22f}, {0.33f, 0.26f, 0.16f},
                     stripe % 2 == 0 ? yellow : kBlackTrim);
    }
    car += FrontPanel({0, 1.1f, 2.16f}, {1.0f, 0.6f}, kUnderside);
    // Only the lowest bar, at y 0.6, runs the full width; the other two stop at x 0.5, where the
    // mirrored uprights stand.
    for (const float y : {0.6f, 0.95f, 1.3f})
        car += Rod({y < 0.7f ? -1.2f : -0.5f, y, 2.3f}, {y < 0.7f ? 1.2f : 0.5f, y, 2.3f}, 0.08f, 4, kChrome);
    const Shape right = Rod({0.5f, 0.5f, 2.3f}, {0.5f, 1.42f, 2.3f}, 0.08f, 4, kChrome) +
                        Rod({0.95f, 1.3f, -0.08f}, {0.95f, 2.75f, -0.08f}, 0.12f, 6, kChrome) +
                        Tubing({{0.7f, 1.3f, -1.9f}, {0.08f, 2.0f, -1.6f}}, 0.07f, yellow) +
                        FrontPanel({0.84f, 1.0f, 2.16f}, {0.34f, 0.26f}, kHeadlight) +
                        Mirror({1.05f, 1.9f, 1.75f}, kBlackTrim) +
                        RearPanel({0.82f, 1.0f, -2.215f}, {0.42f, 0.2f}, kTailLight) +
                        RearPanel({0.5f, 1.0f, -2.215f}, {0.16f, 0.2f}, kAmberLight);
    return {car + right.BothSides(), {.Spokes = 0, .RimRadius = 0.27f, .Width = 0.54f}};
}

}  // namespace Models
