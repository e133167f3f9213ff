/*
 * Assembles three race cars from a body or a lathed fuselage and the shared fittings. Parts on or
 * across the middle go straight into `car`, while those for one side gather in `right` and are
 * mirrored once in the return. Flat panels are layered in small steps of Z, and the faces painted
 * kTailLight are the ones that later get a bright copy for braking.
 */
#include "generators/models/cars/car_body.h"
#include "generators/models/cars/cars.h"

namespace Models {
namespace {

/// A teardrop of glass, longest behind its highest point.
Shape Canopy(Vec3 base, Vec3 halfSize, Paint glass) {
    // A unit dome, stretched into place. Points behind the middle get the extra 1.4, and as z is 0
    // where the halves meet, no step appears there. A half length of 1.1 reaches about 1.1
    // forwards and 1.54 back.
    const Shape dome = Lathe({{1, 0, glass}, {0.86f, 0.55f, glass}, {0.48f, 0.92f, glass.Shaded(1.3f)}, {0, 1}}, 10);
    return dome.Deformed([&](Vec3 point) { return base + point * halfSize * Vec3(1, 1, point.z < 0 ? 1.4f : 1); });
}

/// A jet pipe that opens backwards, with a glowing throat.
Shape Nozzle(Vec3 mouth, float radius, Paint rim, Paint throat) {
    // Each paint covers the band up to the next point. The profile turns inwards at the mouth,
    // goes 0.08 back inside and ends at radius 0, which closes the throat. The length of 0.55 does
    // not grow with the radius, so a mouth further than that behind the body would leave the pipe
    // hanging free.
    const Shape pipe = Lathe({{radius * 1.15f, -0.55f, kChrome},
                              {radius * 1.15f, -0.2f, kBlackTrim},
                              {radius, 0, rim},
                              {radius * 0.78f, 0, kUnderside},
                              {radius * 0.55f, -0.08f, throat},
                              {0, -0.08f}},
                             10);
    return pipe.TurnedX(-90).Moved(mouth);
}

}  // namespace

Car Nightjar() {
    const Paint indigo = Glossy(0x5f52c4);
    const Paint violet = Glow(0xf08cff);
    // Rows are Z, half width, sill, shoulder and deck, tail first, because SectionAt searches by
    // rising Z. Those at -1.3 and 1.2 lie within the arches, so they shape the body there without
    // giving a ring.
    Shape car = Body({.Sections = {{-2.25f, 1.16f, 0.5f, 1.16f, 1.04f},
                                   {-1.3f, 1.26f, 0.22f, 1.3f, 1.2f},
                                   {0, 1.1f, 0.2f, 1.04f, 1.08f},
                                   {1.2f, 1.22f, 0.2f, 1.22f, 0.98f},
                                   {2.0f, 1.14f, 0.2f, 0.82f, 0.7f},
                                   {2.5f, 0.72f, 0.24f, 0.46f, 0.46f}},
                      .Coat = indigo,
                      .Stripe = violet,
                      .Skirt = violet,
                      .Flare = 0.08f,
                      .StripeSpan = {0.3f, 0.36f}});
    // The stripe span repeats the body's, so that the thin line carries on over the roof; change
    // both together.
    car += Cabin({1.0f, 1.56f, {-1.9f, 1.25f}, {-0.6f, 0.05f}, 0.86f, 0.52f, indigo, indigo, violet, {0.3f, 0.36f}});
    // The tail ends at -2.25, the dark panel lies at -2.26 and the light at -2.275. At equal depth
    // they would flicker through each other.
    car += RearPanel({0, 0.76f, -2.26f}, {2.0f, 0.44f}, kUnderside) +
           RearPanel({0, 0.92f, -2.275f}, {1.96f, 0.08f}, kTailLight);
    // The violet fin is 0.02 thicker than the indigo one, so it shows 0.01 on both sides. The pair
    // is built around its foot, which lets it lean outwards by 18 degrees before it is moved.
    const Shape tailFin = Fin({{-1.05f, 0.78f}, {-0.7f, 0.74f}, {0.2f, 0}, {-0.75f, -0.1f}}, 0, 0.09f, indigo) +
                          Fin({{-1.08f, 0.8f}, {-1.0f, 0.8f}, {-0.72f, -0.1f}, {-0.8f, -0.1f}}, 0, 0.11f, violet);
    const Shape right =
        tailFin.TurnedZ(-18).Moved({0.92f, 1.22f, -1.4f}) + Exhaust({0.45f, 0.66f, -2.36f}, 0.13f) +
        Fin({{-2.35f, 0.5f}, {-1.9f, 0.45f}, {-1.9f, 0.22f}, {-2.35f, 0.26f}}, 0.8f, 0.05f, kBlackTrim) +
        Rod({0.5f, 0.53f, 2.4f}, {0.95f, 0.83f, 2.02f}, 0.05f, 4, Glow(0xf1e2ff)) +
        Mirror({0.82f, 1.14f, 0.55f}, indigo);
    return {car + right.BothSides(), {.Rim = Glossy(0x8d87b8), .Ring = violet, .RimRadius = 0.36f, .Width = 0.5f}};
}

Car Skyrocket() {
    const Paint red = Glossy(0xf02f3c);
    constexpr float kAxisHeight = 0.98f;
    const Shape fuselage = Lathe({{0.52f, -1.9f, red},
                                  {0.68f, -1.35f, kWhitePaint},
                                  {0.72f, -0.2f, kWhitePaint},
                                  {0.64f, 0.95f, red},
                                  {0.6f, 1.2f, kWhitePaint},
                                  {0.42f, 2.0f, red},
                                  {0.2f, 2.55f, red},
                                  {0, 2.9f}},
                                 10);
    // The lathe's axis stands upright, and the turn points the nose forwards. Scaling has to come
    // before the move, or the axis would sink from 0.98 to 0.88.
    Shape car = fuselage.TurnedX(90).Scaled({1.08f, 0.9f, 1}).Moved({0, kAxisHeight, 0});
    car += Canopy({0, 1.5f, 0.35f}, {0.42f, 0.48f, 0.75f}, Glossy(0x2b86d6));
    car += Fin({{-2.25f, 2.45f}, {-1.85f, 2.45f}, {-0.75f, 1.55f}, {-1.85f, 1.4f}}, 0, 0.1f, red);
    car += Fin({{-2.17f, 2.2f}, {-1.58f, 2.2f}, {-1.38f, 2.04f}, {-2.11f, 2.04f}}, 0, 0.12f, kWhitePaint);
    car += Nozzle({0, kAxisHeight, -2.35f}, 0.46f, kChrome, Glow(0xff9d2e));
    const Shape tailWing = Prism({{0.5f, -0.3f}, {1.5f, -1.5f}, {1.5f, -2.0f}, {0.5f, -1.75f}}, 0.08f, kWhitePaint);
    // The light ends at x = 1.4, where the wing's rear edge is at -1.975, so at -1.99 it stays
    // just behind the wing. The rods end at x = 1.0, inside the wheels, whose inner faces are at
    // 0.87.
    const Shape right = tailWing.TurnedX(90).Moved({0, 1.2f, 0}) +
                        Fin({{-2.15f, 1.6f}, {-1.3f, 1.2f}, {-2.0f, 1.05f}}, 1.5f, 0.07f, red) + Mudguard(kAxleZ, red) +
                        RearPanel({1.1f, 1.2f, -1.99f}, {0.6f, 0.1f}, kTailLight) +
                        Rod({0.3f, 0.8f, kAxleZ}, {1.0f, 0.5f, kAxleZ}, 0.1f, 4, kBlackTrim) +
                        Rod({0.3f, 0.8f, -kAxleZ}, {1.0f, 0.5f, -kAxleZ}, 0.1f, 4, kBlackTrim) +
                        RoundLamp({0.66f, 0.82f, 1.75f}, 0.12f, 1, kHeadlight) +
                        Roundel({0.75f, kAxisHeight, -0.2f}, 0.19f, red);
    return {car + right.BothSides(), {.Rim = kWhitePaint, .Ring = red, .Spokes = 0, .RimRadius = 0.33f}};
}

Car Starfall() {
    const Paint gold = Glossy(0xffbe26);
    const Paint navy = Glossy(0x232a5c);
    const Paint cyan = Glow(0x4df3ff);
    // A stripe span that starts at 0 leaves the middle strip without width, so the two stripes
    // meet as one band 0.6 wide.
    Shape car = Body({.Sections = {{-2.35f, 1.2f, 0.52f, 1.06f, 0.92f},
                                   {-1.2f, 1.26f, 0.2f, 1.3f, 1.08f},
                                   {0, 1.16f, 0.18f, 0.94f, 1.0f},
                                   {1.2f, 1.26f, 0.18f, 1.28f, 0.86f},
                                   {2.05f, 1.22f, 0.18f, 0.92f, 0.6f},
                                   {2.45f, 1.05f, 0.2f, 0.48f, 0.42f}},
                      .Coat = gold,
                      .Stripe = navy,
                      .Skirt = navy,
                      .Flare = 0.06f,
                      .StripeSpan = {0, 0.3f}});
    car += Canopy({0, 0.9f, 0.25f}, {0.66f, 0.76f, 1.1f}, Glossy(0x1f5c96));
    car += Fin({{-2.2f, 1.72f}, {-0.1f, 1.66f}, {-0.6f, 1.1f}, {-2.2f, 0.95f}}, 0, 0.07f, gold);
    car += RearWing({0, 1.66f, -2.2f}, {2.5f, 0.5f}, 1.0f, navy, gold);
    car += RearPanel({0, 0.72f, -2.36f}, {2.1f, 0.32f}, kUnderside) +
           Nozzle({0, 0.86f, -2.6f}, 0.4f, cyan, Glow(0xd9fdff));
    car += Block({0, 0.19f, 2.3f}, {2.4f, 0.06f, 0.5f}, navy);
    // A plate faces backwards at first. Tilted up and then turned by 180 it faces forwards and up;
    // in the other order it would face down. The side strip sits at 1.215 because the body widens
    // from 1.16 to 1.2 along its length.
    const Shape right = RearPanel({0.8f, 0.76f, -2.375f}, {0.5f, 0.12f}, kTailLight) +
                        Plate({0.26f, 0.4f}, Glow(0xd9fdff)).TurnedX(42).TurnedY(180).Moved({0.93f, 0.7f, 2.27f}) +
                        SidePanel({1.215f, 0.5f, 0}, {0.95f, 0.09f}, cyan) + Mirror({0.7f, 1.12f, 0.55f}, navy);
    return {car + right.BothSides(), {.Rim = gold, .Ring = cyan, .Spokes = 7, .RimRadius = 0.36f, .Width = 0.5f}};
}

}  // namespace Models
