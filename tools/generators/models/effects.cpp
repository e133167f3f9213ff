/*
 * Builds the item props and driving particles as small models and writes them under "effects/".
 * Most begin as a profile of radius and height spun round Y, which is then turned, repeated or
 * mirrored into place. Missile, flame and bottles pass through a shared helper that lays them
 * along Z, while the cannon stays upright. The builders share nothing but the paints, so each can
 * change alone.
 */
#include "generators/models/effects.h"

#include "generators/models/toolkit/solids.h"

namespace Models {
namespace {

const Paint kWhite = 0xffffff;
const Paint kSteel = Glossy(0xc9d0de);
const Paint kIron = Glossy(0x454a60);
const Paint kRed = Glossy(0xf0323c);
const Paint kYellow = Glossy(0xffd133);
const Paint kBlue = Glossy(0x2389f5);

/// Lays a solid that was spun round Y along +Z.
Shape Forwards(const Shape& upright) {
    return upright.TurnedX(90);
}

Shape Flame() {
    const Paint glow = Glow(0xffffff);
    return Forwards(Lathe({{0, -0.7f, glow}, {0.5f, 0, glow.Shaded(0.92f)}, {0, 1.6f}}, 5));
}

/// One unit across, flat in the XZ plane.
Shape ShockRing() {
    // The profile never reaches the axis, which leaves a hole of radius 0.41. It is an open strip
    // without a bottom, hence the need for both sides.
    return Lathe({{0.5f, 0, Glow(0xffffff)}, {0.47f, 0.012f, Glow(0xf0f0f0)}, {0.41f, 0}}, 24).TwoSided();
}

Shape Star() {
    const Paint gold = Glow(0xffe14a);
    // Half a point on each side of its ridge, the second listed in mirrored order so that both
    // triangles face up. The notch at (0.135, 0.185) lies about 36 degrees off the tip, half of
    // 360 / 5, so neighbouring points share it.
    const Shape point = Shape()
                            .AddPolygon({{0, 0.14f, 0}, {0, 0, 0.5f}, {0.135f, 0, 0.185f}}, gold)
                            .AddPolygon({{0, 0.14f, 0}, {-0.135f, 0, 0.185f}, {0, 0, 0.5f}}, gold.Shaded(0.85f));
    const Shape face = point.AroundY(5);
    // The flipped copy closes the underside along the rim at y 0. The final turn stands the star
    // up, with its first tip towards +Y.
    return (face + face.Scaled({1, -1, 1})).TurnedX(-90);
}

Shape Missile() {
    const Shape hull = Lathe({{0, -1.2f, kIron},
                              {0.3f, -1.2f, kIron},
                              {0.42f, -0.9f, Glossy(0xf7f5ef)},
                              {0.42f, 0.5f, kRed},
                              {0.3f, 1.1f, kRed},
                              {0, 1.6f}},
                             8);
    // The inner edge at 0.35 lies inside the hull's radius of 0.42, so the fins leave no gap.
    const Shape fin = Prism({{0.35f, -0.2f}, {0.95f, -0.9f}, {0.95f, -1.35f}, {0.35f, -1.0f}}, 0.08f, kRed);
    return Forwards(hull + fin.AroundY(4).TurnedY(45));
}

/// One unit in radius.
Shape OilSlick() {
    // One noise value scales both X and Z, moving each point straight in or out from the centre; Y
    // is kept, so the disc stays flat.
    const auto puddle = [](float radius, float height, Paint paint, unsigned seed) {
        const Shape disc = Lathe({{radius, height, paint}, {0, height}}, 14);
        return disc.Deformed(
            [&](Vec3 point) { return point * Vec3(1 + 0.2f * Noise(point, seed), 1, 1 + 0.2f * Noise(point, seed)); });
    };
    // Each smaller disc lies 0.005 higher than the one around it; at equal heights they would
    // fight for the same pixels.
    Shape slick = puddle(0.9f, 0.02f, 0x120f1f, 1) + puddle(0.55f, 0.025f, Glow(0x4a2a8a), 2) +
                  puddle(0.42f, 0.03f, Glow(0x1a8c96), 3) + puddle(0.3f, 0.035f, 0x120f1f, 4);
    slick += puddle(0.12f, 0.02f, 0x120f1f, 5).Moved({0.2f, 0, 1.08f}).AroundY(3);
    const Shape barrel = Lathe({{0, 0, kIron},
                                {0.09f, 0, kYellow},
                                {0.09f, 0.1f, kIron},
                                {0.09f, 0.15f, kYellow},
                                {0.09f, 0.25f, kIron},
                                {0, 0.25f}},
                               8);
    // Laid on its side first, then swung and lifted: the centre at 0.11 less the radius of 0.09
    // puts it 0.02 up, level with the lowest disc.
    return slick + barrel.TurnedZ(90).TurnedY(25).Moved({0.12f, 0.11f, 0});
}

Shape BeachBall() {
    const std::vector<Paint> gores = {kRed, Glossy(0xffffff), kBlue, Glossy(0xffffff), kYellow, Glossy(0xffffff)};
    constexpr int kRings = 8;
    std::vector<Ring> rings;
    // Nine rings bound eight bands, from the bottom pole to the top one. Ring 4 is at 90 degrees,
    // with radius 0.5 and height 0.
    for (int ring = 0; ring <= kRings; ++ring) {
        const float angle = glm::radians(180.0f * static_cast<float>(ring) / kRings);
        rings.push_back(Circle(0.5f * std::sin(angle), -0.5f * std::cos(angle), 2 * static_cast<int>(gores.size())));
    }
    return Skin(rings, [&](std::size_t ring, std::size_t side) {
        // There are twelve sides, two to a gore, so side 5 takes gores[2], blue. The bands at both
        // poles are white all round.
        return ring == 0 || ring == kRings - 1 ? gores[1] : gores[side / 2];
    });
}

/// A horseshoe with its poles pointing down.
Shape Magnet() {
    // A square cross-section, 0.4 along the outward direction and 0.4 along Z. The corners must
    // keep this order in all sections, as the loft joins them one to one.
    const auto section = [](Vec3 center, Vec3 outward) {
        const Vec3 across(0, 0, 0.2f);
        return Ring{center + outward * 0.2f - across, center - outward * 0.2f - across,
                    center - outward * 0.2f + across, center + outward * 0.2f + across};
    };
    std::vector<Ring> rings = {section({0.6f, -0.35f, 0}, {1, 0, 0})};
    // Only the right half is built: at 90 degrees the section lies in the plane x = 0, where the
    // mirrored half meets it.
    for (const float degrees : {0.0f, 30.0f, 60.0f, 90.0f}) {
        const Vec3 outward(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0);
        rings.push_back(section(outward * 0.6f, outward));
    }
    return (Loft(rings, kRed) + Box({0.4f, 0.35f, 0.4f}, kSteel).Moved({0.6f, -0.7f, 0})).BothSides();
}

/// A spiked ball on a chain along +X.
Shape Flail() {
    constexpr float kReach = 6.5f;
    constexpr float kLink = 0.75f;
    Shape flail = Cylinder(0.22f, 0.9f, 6, kIron).Moved({0, -0.7f, 0});
    const Shape link = Ball(0.5f, 0, kSteel).Scaled({kLink * 1.3f, 0.12f, 0.4f});
    // (6.5 - 1) / 0.75 is 7.33, cut to seven links. A link is 0.975 long at a pitch of 0.75, so
    // neighbours overlap, and every other one is turned a quarter about the chain.
    for (int i = 0; i < static_cast<int>((kReach - 1) / kLink); ++i) {
        flail += link.TurnedX(i % 2 == 0 ? 0 : 90).Moved({kLink * (static_cast<float>(i) + 0.5f), 0, 0});
    }
    const Shape spike = Cone(0.3f, 0.8f, 4, kSteel).WithoutUnderside().Moved({0, 0.95f, 0});
    // Twelve spikes, spread almost evenly: one up, one down, and two circles of five, the lower
    // one offset by 36 degrees to fall between the upper ones. Their open bases start at 0.95,
    // hidden inside the ball of radius 1.1.
    const Shape spikes =
        spike + spike.TurnedX(180) + spike.TurnedX(63).AroundY(5) + spike.TurnedX(117).TurnedY(36).AroundY(5);
    return flail + (Ball(1.1f, 1, kRed) + spikes).Moved({kReach, 0, 0});
}

/// A pair of bottles that open backwards.
Shape NosBottles() {
    const Shape bottle = Lathe({{0, -0.8f, kIron},
                                {0.27f, -1.0f, kSteel},
                                {0.14f, -0.7f, kBlue},
                                {0.32f, -0.5f, kBlue},
                                {0.32f, 0, Glossy(0xffffff)},
                                {0.32f, 0.3f, kBlue},
                                {0.32f, 0.65f, kBlue},
                                {0, 0.9f}},
                               8);
    return Forwards(bottle).Moved({1.3f, 0, 0}).BothSides();
}

Shape PartyCannon() {
    // The last point drops back from the rim at 0.95 to 0.6 on the axis, which hollows out the
    // muzzle.
    return Lathe({{0, -0.1f, kYellow},
                  {0.2f, 0, Glossy(0xf02bb0)},
                  {0.27f, 0.3f, kYellow},
                  {0.34f, 0.6f, Glossy(0x27e3f5)},
                  {0.48f, 0.95f, kIron},
                  {0, 0.6f}},
                 8);
}

}  // namespace

void WriteEffects(const ModelFolder& folder) {
    folder.Write("effects/puff", Ball(0.5f, 0, kWhite));
    folder.Write("effects/bubble", Ball(0.5f, 1, kWhite));
    folder.Write("effects/flame", Flame());
    folder.Write("effects/ring", ShockRing());
    folder.Write("effects/star", Star());
    folder.Write("effects/missile", Missile());
    folder.Write("effects/oil_slick", OilSlick());
    folder.Write("effects/beach_ball", BeachBall());
    folder.Write("effects/magnet", Magnet());
    folder.Write("effects/flail", Flail());
    folder.Write("effects/nos_bottles", NosBottles());
    folder.Write("effects/party_cannon", PartyCannon());
}

}  // namespace Models
