/*
 * Assembles five road cars, each returned as one body shape and a wheel design. Body comes first,
 * then a Cabin on the four closed cars, then the fittings, whose places are fixed numbers that
 * must follow if the sections change. Parts on or across the middle go into `car`, and `right`
 * holds one side's parts until the return mirrors them. Wheel fields that are left out keep the
 * defaults of WheelDesign.
 */
#include "generators/models/cars/car_body.h"
#include "generators/models/cars/cars.h"

namespace Models {

// `coat` paints the body, cabin and spoiler, while stripes, skirt and trim keep their colours, so
// the named coats differ in this one value.
Car Razorback(std::uint32_t coat) {
    const Paint red = Glossy(coat);
    Shape car = Body({.Sections = {{-2.15f, 1.08f, 0.46f, 1.24f, 1.27f},
                                   {-1.5f, 1.2f, 0.28f, 1.33f, 1.36f},
                                   {0, 1.14f, 0.26f, 1.24f, 1.28f},
                                   {1.3f, 1.18f, 0.26f, 1.23f, 1.17f},
                                   {2.0f, 1.1f, 0.26f, 0.95f, 0.93f},
                                   {2.35f, 0.92f, 0.32f, 0.7f, 0.7f}},
                      .Coat = red,
                      .Stripe = kWhitePaint,
                      .Skirt = kBlackTrim,
                      .Flare = 0.1f});
    // Neither the body nor the cabin gives a stripe span, so both take the same default and the
    // stripes line up.
    car += Cabin({1.22f, 1.8f, {-1.65f, 1.0f}, {-0.7f, 0.1f}, 0.95f, 0.7f, red, red, kWhitePaint});
    // Each entry is a (z, y) point that a small triangle is built around. The first has its tip at
    // (-0.46, 2.05), and its lowest corner at 1.77 sinks into the roof, which crowns at 1.86.
    for (const Vec2 tooth : {Vec2(-0.3f, 1.85f), Vec2(-0.72f, 1.76f), Vec2(-1.12f, 1.52f), Vec2(-1.5f, 1.3f)}) {
        car += Fin({tooth + Vec2(-0.16f, 0.2f), tooth + Vec2(0.26f, 0.02f), tooth + Vec2(-0.12f, -0.08f)}, 0, 0.08f,
                   kBlackTrim);
    }
    // With a thickness of 2.05 the plate becomes a spoiler across the car.
    car += Fin({{-2.3f, 1.52f}, {-1.8f, 1.3f}, {-2.14f, 1.22f}}, 0, 2.05f, red);
    car += RearPanel({0, 0.99f, -2.16f}, {1.96f, 0.3f}, kBlackTrim) +
           Block({0, 0.5f, -2.08f}, {2.0f, 0.3f, 0.3f}, kBlackTrim);
    car += RearPanel({0, 0.74f, -2.17f}, {0.5f, 0.15f}, 0xffe9a8);
    car += FrontPanel({0, 0.5f, 2.36f}, {1.1f, 0.2f}, kUnderside) +
           Block({0, 0.28f, 2.15f}, {2.1f, 0.07f, 0.55f}, kBlackTrim);
    // The shoulder falls 0.25 between Z 2.0 and 2.35, so the surface there faces about 55 degrees
    // upwards, and the headlight is tilted to match. The amber panel is not kTailLight and so gets
    // no brake light copy.
    const Shape right = RearPanel({0.55f, 0.99f, -2.175f}, {0.5f, 0.17f}, kTailLight) +
                        RearPanel({0.88f, 0.99f, -2.175f}, {0.12f, 0.17f}, kAmberLight) +
                        Exhaust({0.55f, 0.52f, -2.33f}, 0.12f) + Mirror({0.95f, 1.3f, 0.6f}, kBlackTrim) +
                        Plate({0.4f, 0.26f}, kHeadlight).TurnedX(55).TurnedY(180).Moved({0.62f, 0.835f, 2.18f}) +
                        SidePanel({1.165f, 0.8f, -0.25f}, {0.36f, 0.26f}, kBlackTrim);
    return {car + right.BothSides(), {.Rim = kWhitePaint}};
}

Car Pipsqueak(std::uint32_t coat) {
    const Paint paint = Glossy(coat);
    // The stripe's strip is part of the skin in any case; giving it the coat's paint makes it
    // disappear.
    Shape car = Body({.Sections = {{-2.02f, 0.86f, 0.45f, 1.0f, 1.12f},
                                   {-1.6f, 1.08f, 0.32f, 1.26f, 1.42f},
                                   {0, 1.1f, 0.3f, 1.32f, 1.42f},
                                   {1.4f, 1.08f, 0.3f, 1.25f, 1.38f},
                                   {2.02f, 0.84f, 0.42f, 0.98f, 1.08f}},
                      .Coat = paint,
                      .Stripe = paint,
                      .Skirt = kWhitePaint,
                      .Flare = 0.2f});
    car += Cabin({1.3f, 2.1f, {-1.45f, 1.0f}, {-0.9f, 0.45f}, 0.93f, 0.74f, kWhitePaint, kWhitePaint, kWhitePaint});
    const std::vector<Vec2> board = {{0, 1.35f},      {0.26f, 0.8f}, {0.33f, 0},    {0.2f, -1.25f},
                                     {-0.2f, -1.25f}, {-0.33f, 0},   {-0.26f, 0.8f}};
    // The second board is 0.02 thicker, so it shows on both faces as a strip 0.3 as wide. Its
    // length is cut to 0.98 to keep its ends inside those of the first.
    const Shape surfboard =
        Prism(board, 0.08f, Glossy(0xff7a45)) + Prism(board, 0.1f, Glossy(0xffe45c)).Scaled({0.3f, 0.98f, 1});
    // Turning by 87 degrees instead of 90 leaves the front of the board about 0.14 higher than the
    // back.
    car += surfboard.TurnedX(87).Moved({0, 2.32f, -0.25f}) +
           Fin({{-1.4f, 2.56f}, {-1.0f, 2.3f}, {-1.3f, 2.3f}}, 0, 0.05f, kWhitePaint);
    // The bars start at 2.16, which is the roof's 2.1 plus its crown of 0.06, and both stand on
    // the level part of the roof, from -0.78 to 0.33.
    for (const float z : {-0.65f, 0.2f}) car += Block({0, 2.21f, z}, {1.2f, 0.1f, 0.08f}, kBlackTrim);
    // These rods already span both sides; in `right` they would be doubled by the mirroring.
    for (const float z : {-2.08f, 2.08f}) car += Rod({-0.98f, 0.52f, z}, {0.98f, 0.52f, z}, 0.09f, 6, kChrome);
    car += RearPanel({0, 0.8f, -2.03f}, {0.55f, 0.2f}, kWhitePaint) +
           FrontPanel({0, 0.78f, 2.03f}, {0.6f, 0.12f}, kChrome);
    // The housings reach back 0.34 and 0.24 from the lenses, far enough to end inside the body.
    const Shape right = RoundLamp({0.62f, 1.02f, 2.1f}, 0.21f, 1, kHeadlight) +
                        RoundLamp({0.64f, 0.92f, -2.08f}, 0.15f, -1, kTailLight) +
                        Exhaust({0.45f, 0.38f, -2.15f}, 0.08f) + Mirror({0.92f, 1.42f, 0.75f}, kChrome);
    return {car + right.BothSides(), {.Ring = kWhitePaint, .Spokes = 0, .RimRadius = 0.26f, .Width = 0.38f}};
}

Car Haymaker() {
    const Paint orange = Glossy(0xff8a14);
    const Paint black = Glossy(0x24222c);
    Shape car = Body({.Sections = {{-2.4f, 1.12f, 0.55f, 1.3f, 1.34f},
                                   {-1.4f, 1.2f, 0.34f, 1.38f, 1.4f},
                                   {-0.2f, 1.14f, 0.3f, 1.26f, 1.32f},
                                   {1.4f, 1.16f, 0.3f, 1.25f, 1.3f},
                                   {2.4f, 1.1f, 0.42f, 1.1f, 1.15f}},
                      .Coat = orange,
                      .Stripe = black,
                      .Skirt = orange,
                      .Flare = 0.1f,
                      .StripeSpan = {0.1f, 0.46f}});
    car += Cabin({1.26f, 1.84f, {-1.75f, 0.4f}, {-1.15f, -0.15f}, 0.97f, 0.78f, orange, orange, black, {0.1f, 0.46f}});
    // The lower block spans heights 1.27 to 1.57 and the upper one starts at 1.57. The deck lies
    // at about 1.3 here, so the lower block is sunk slightly into it.
    car += Block({0, 1.42f, 1.25f}, {0.55f, 0.3f, 0.7f}, kChrome) +
           Block({0, 1.68f, 1.33f}, {0.72f, 0.22f, 0.6f}, kChrome);
    for (const float x : {-0.22f, 0.0f, 0.22f}) car += FrontPanel({x, 1.68f, 1.64f}, {0.16f, 0.14f}, 0xd81431);
    car += Fin({{-2.48f, 1.54f}, {-2.15f, 1.34f}, {-2.38f, 1.3f}}, 0, 2.0f, black);
    car += RearPanel({0, 1.02f, -2.41f}, {2.0f, 0.3f}, kUnderside) +
           FrontPanel({0, 0.84f, 2.41f}, {2.0f, 0.36f}, kUnderside);
    car +=
        Block({0, 0.68f, -2.4f}, {2.3f, 0.17f, 0.2f}, kChrome) + Block({0, 0.53f, 2.4f}, {2.26f, 0.17f, 0.2f}, kChrome);
    // Not const, because the loops below add three tail lights and two lamps, which the mirroring
    // turns into six and four. The rod fits between the arches, whose nearest rings lie at -0.5
    // and 0.5.
    Shape right = Exhaust({0.55f, 0.48f, -2.5f}, 0.11f) + Mirror({0.97f, 1.32f, 0.15f}, kChrome) +
                  Rod({1.22f, 0.36f, -0.45f}, {1.22f, 0.36f, 0.48f}, 0.09f, 6, kChrome);
    for (const float x : {0.38f, 0.62f, 0.86f}) right += RearPanel({x, 1.02f, -2.425f}, {0.18f, 0.2f}, kTailLight);
    for (const float x : {0.55f, 0.84f}) right += RoundLamp({x, 0.84f, 2.45f}, 0.11f, 1, kHeadlight);
    return {car + right.BothSides(), {.RimRadius = 0.29f, .Width = 0.52f}};
}

Car Corkscrew() {
    const Paint magenta = Glossy(0xf02bb0);
    const Paint cyan = Glossy(0x27e3f5);
    // Both rows at -1.3 and 1.2 lie within the arches, so between the wheels the skin has rings
    // only at -0.5 and 0.5 and runs straight from one to the other.
    Shape car = Body({.Sections = {{-2.05f, 1.08f, 0.34f, 1.26f, 1.3f},
                                   {-1.3f, 1.14f, 0.2f, 1.32f, 1.35f},
                                   {1.2f, 1.12f, 0.2f, 1.23f, 1.26f},
                                   {2.0f, 1.08f, 0.2f, 1.03f, 1.06f},
                                   {2.2f, 0.98f, 0.2f, 0.88f, 0.9f}},
                      .Coat = magenta,
                      .Stripe = magenta,
                      .Skirt = cyan,
                      .Flare = 0.26f});
    // The cyan stripe is on the roof alone. Its span starts at 0, so the two halves make one band
    // 0.32 wide.
    car += Cabin({1.24f, 1.92f, {-1.95f, 1.0f}, {-1.45f, 0.2f}, 0.97f, 0.78f, kBlackTrim, magenta, cyan, {0, 0.16f}});
    // The struts end at height 1.6 on the sloping rear window, which climbs from 1.24 to 1.92
    // between Z -1.95 and -1.45. Moving the back of the cabin means moving the wing too.
    car += RearWing({0, 2.14f, -1.95f}, {2.5f, 0.55f}, 1.6f, cyan, magenta);
    car += Fin({{-0.45f, 1.97f}, {0.05f, 2.1f}, {0.05f, 1.95f}}, 0, 0.42f, kBlackTrim);
    car +=
        Block({0, 0.2f, 2.05f}, {2.4f, 0.07f, 0.6f}, cyan) + FrontPanel({0, 0.46f, 2.21f}, {1.2f, 0.32f}, kUnderside);
    car += Block({0, 0.44f, -2.0f}, {1.9f, 0.34f, 0.24f}, kBlackTrim) +
           RearPanel({0, 0.8f, -2.06f}, {0.55f, 0.18f}, kWhitePaint);
    const Shape right = RoundLamp({0.82f, 1.04f, -2.09f}, 0.12f, -1, kTailLight, kBlackTrim) +
                        RoundLamp({0.52f, 1.04f, -2.09f}, 0.12f, -1, kTailLight, kBlackTrim) +
                        Exhaust({0.5f, 0.46f, -2.28f}, 0.15f) + Mirror({0.97f, 1.32f, 0.7f}, cyan) +
                        FrontPanel({0.66f, 0.73f, 2.21f}, {0.46f, 0.13f}, Glow(0xd8fbff)) +
                        SidePanel({1.145f, 0.72f, 0}, {0.95f, 0.12f}, cyan);
    return {car + right.BothSides(),
            {.Rim = kWhitePaint, .Ring = cyan, .Spokes = 6, .RimRadius = 0.37f, .Width = 0.52f}};
}

Car Teatime() {
    const Paint green = Glossy(0x14935a);
    const Paint cream = Glossy(0xfcefc7);
    const Paint leather = 0x9a5630;
    // A flare below 0 turns the arches off, so every section gives a ring. The body is at most 0.8
    // wide on a side and stays clear of the wheels, whose inner faces are at 0.92. The skirt
    // strips still exist, so they take the coat's green.
    Shape car = Body({.Sections = {{-2.3f, 0.3f, 0.62f, 0.9f, 0.96f},
                                   {-1.7f, 0.68f, 0.42f, 1.16f, 1.32f},
                                   {-1.0f, 0.8f, 0.34f, 1.26f, 1.42f},
                                   {0.2f, 0.76f, 0.34f, 1.26f, 1.42f},
                                   {2.0f, 0.56f, 0.42f, 1.18f, 1.34f}},
                      .Coat = green,
                      .Stripe = cream,
                      .Skirt = green,
                      .Flare = -1,
                      .StripeSpan = {0, 0.13f}});
    // Nothing is cut out of the deck. The dark block's top at 1.44 lies 0.02 above it and passes
    // for the opening.
    car += Block({0, 1.38f, -0.5f}, {1.1f, 0.12f, 1.0f}, kUnderside) +
           Block({0, 1.5f, -1.02f}, {1.0f, 0.3f, 0.18f}, leather);
    car += Driver({0, 1.86f, -0.62f}, cream, leather);
    // Tilted at the origin, the pane leans back about its own middle; after the move the same turn
    // would swing it round the car's origin. Its lower edge at about 1.39 sinks below the deck at
    // 1.42.
    car += Block({0, 0, 0}, {1.1f, 0.4f, 0.04f}, Glossy(0x9fd4ee)).TurnedX(-22).Moved({0, 1.58f, 0.08f});
    car += Block({0, 0.88f, 2.04f}, {0.86f, 0.88f, 0.12f}, kChrome) +
           FrontPanel({0, 0.88f, 2.11f}, {0.66f, 0.7f}, kBlackTrim);
    car += Rod({-1.0f, 0.5f, 2.15f}, {1.0f, 0.5f, 2.15f}, 0.06f, 6, kChrome);
    // A height of 0.5 equals the wheel's radius, so the axles meet the hubs, and at x = 1.0 they
    // end inside the wheels.
    for (const float z : {-kAxleZ, kAxleZ}) car += Rod({-1.0f, 0.5f, z}, {1.0f, 0.5f, z}, 0.08f, 4, kBlackTrim);
    // The long block reaches 0.625 forwards and back, just under the ends of both mudguards: the
    // front one ends at 1.2 - 0.62 * sin(80) = 0.59, the rear one at -0.61.
    const Shape right = Mudguard(kAxleZ, green) + Mudguard(-kAxleZ, green) +
                        Block({1.02f, 0.52f, 0}, {0.6f, 0.07f, 1.25f}, kBlackTrim) +
                        Roundel({0.8f, 0.86f, -0.2f}, 0.27f, cream) +
                        RoundLamp({0.72f, 1.2f, 1.98f}, 0.19f, 1, kHeadlight) +
                        RoundLamp({1.1f, 0.92f, -1.84f}, 0.11f, -1, kTailLight) + Exhaust({0.42f, 0.5f, -2.25f}, 0.09f);
    return {car + right.BothSides(), {.Ring = cream, .Spokes = 8, .RimRadius = 0.34f, .Width = 0.36f}};
}

}  // namespace Models
