/*
 * Builds the small parts of a car from lathed, extruded and flat solids. Many are made at the
 * origin, turned to face their way and only then moved, because a turn after the move would swing
 * them round the origin. Parts that come in pairs are placed on the right for the caller to
 * mirror, but RearWing mirrors its own plates and struts.
 */
#include "generators/models/cars/car_fittings.h"

#include "generators/models/cars/car_body.h"

namespace Models {
namespace {

constexpr int kWheelSides = 12;
constexpr int kLampSides = 8;
const Paint kTread = 0x26252f;
const Paint kSidewall = 0x33323e;

}  // namespace

// The profile is turned round Y, and the last turn points its outer side to the right. With spokes
// the middle is sunk 0.07 behind the face, so that they stand clear of it; without them it bulges
// 0.04 as a hubcap in the rim's paint.
Shape Wheel(const WheelDesign& design) {
    const float face = design.Width / 2;
    const float dish = design.Spokes > 0 ? face - 0.07f : face + 0.04f;
    Shape wheel = Lathe({{0, -face, kUnderside},
                         {kWheelRadius, -face, kTread},
                         {kWheelRadius, face - 0.06f, kSidewall},
                         {design.RimRadius + 0.05f, face, design.Ring},
                         {design.RimRadius - 0.02f, face, design.Spokes > 0 ? kUnderside : design.Rim},
                         {0, dish}},
                        kWheelSides);
    const Shape spoke = Shape().AddPolygon({{-0.05f, face, design.RimRadius},
                                            {0.05f, face, design.RimRadius},
                                            {0.08f, face + 0.02f, 0},
                                            {-0.08f, face + 0.02f, 0}},
                                           design.Rim);
    return (wheel + spoke.AroundY(design.Spokes)).TurnedZ(-90);
}

Shape Block(Vec3 center, Vec3 size, Paint paint) {
    return BoxBetween(center - size * 0.5f, center + size * 0.5f, paint);
}

Shape RearPanel(Vec3 center, Vec2 size, Paint paint) {
    return Plate(size, paint).Moved(center);
}

Shape FrontPanel(Vec3 center, Vec2 size, Paint paint) {
    return Plate(size, paint).TurnedY(180).Moved(center);
}

Shape SidePanel(Vec3 center, Vec2 size, Paint paint) {
    return Plate(size, paint).TurnedY(-90).Moved(center);
}

Shape Roundel(Vec3 center, float radius, Paint paint) {
    return Shape().AddPolygon(Circle(radius, 0, kWheelSides), paint).TurnedZ(-90).Moved(center);
}

Shape RoundLamp(Vec3 lens, float radius, float facing, Paint light, Paint housing) {
    // The lens lies at 0 and the housing tapers back 1.6 radii, so a lamp of radius 0.21 needs
    // 0.34 of depth behind `lens`.
    const Shape shell =
        Lathe({{0, -1.6f * radius, housing}, {radius * 1.2f, -0.02f, housing}, {radius, 0}}, kLampSides);
    return (shell + Shape().AddPolygon(Circle(radius, 0, kLampSides), light)).TurnedX(90 * facing).Moved(lens);
}

Shape Exhaust(Vec3 mouth, float radius) {
    constexpr int kSides = 6;
    const Shape pipe = Lathe({{radius, -0.3f, kChrome}, {radius, 0, kChrome}, {radius * 0.7f, 0}}, kSides);
    return (pipe + Shape().AddPolygon(Circle(radius * 0.7f, 0, kSides), kUnderside)).TurnedX(-90).Moved(mouth);
}

Shape Mirror(Vec3 root, Paint paint) {
    // The centre is 0.13 out and half the width is 0.14, so the block starts 0.01 inside the root
    // and leaves no gap.
    return Block(root + Vec3(0.13f, 0.06f, 0), {0.28f, 0.14f, 0.1f}, paint);
}

Shape Fin(const std::vector<Vec2>& outline, float x, float thickness, Paint paint) {
    return Prism(outline, thickness, paint).TurnedY(-90).Moved({x, 0, 0});
}

// `size` holds the span and the depth. The blade is a Fin as thick as the whole span. For a span
// of 2.5 the plates stand 1.25 from the middle and the struts 0.625.
Shape RearWing(Vec3 center, Vec2 size, float foot, Paint blade, Paint plates) {
    const float back = center.z - size.y / 2;
    const float front = center.z + size.y / 2;
    const float y = center.y;
    const Shape endPlate = Fin({{back - 0.06f, y + 0.2f}, {front, y + 0.05f}, {front, y - 0.14f}, {back, y - 0.14f}},
                               size.x / 2, 0.05f, plates);
    const Shape strut =
        Fin({{center.z - 0.1f, y}, {center.z + 0.1f, y}, {front + 0.1f, foot}, {center.z + 0.05f, foot}}, size.x / 4,
            0.07f, kBlackTrim);
    return Fin({{back, y + 0.1f}, {front, y}, {center.z, y - 0.05f}, {back, y + 0.04f}}, 0, size.x, blade) +
           (endPlate + strut).BothSides();
}

Shape Driver(Vec3 head, Paint helmet, Paint suit) {
    constexpr float kRadius = 0.25f;
    const Shape ball =
        Lathe({{0.17f, -0.2f}, {kRadius, -0.08f}, {kRadius, 0.08f}, {0.16f, 0.21f}, {0, kRadius}}, kLampSides);
    // The front faces of the middle band pass both tests and become the visor. The shoulders are
    // added later and so keep their own paint.
    const Shape painted = ball.Repainted([&](const Face& face) {
        return face.Center().z > 0.05f && std::abs(face.Center().y) < 0.07f ? kGlass : helmet;
    });
    return (painted + TaperedBox({0.7f, 0.36f}, {0.5f, 0.26f}, 0.4f, suit).Moved({0, -0.58f, 0})).Moved(head);
}

// Degrees count from straight up, with forwards positive, so the guard reaches lower behind the
// wheel than in front. Its edges run 0.57 from the axle, which leaves 0.07 over the tyre, and its
// ridge runs at 0.68.
Shape Mudguard(float z, Paint paint) {
    constexpr float kRadius = 0.62f;
    std::vector<Ring> rings;
    for (const float degrees : {-80.0f, -48.0f, -16.0f, 16.0f, 48.0f, 72.0f}) {
        const Vec3 outward(0, std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        const Vec3 middle = Vec3(kHalfTrack, kWheelRadius, z) + outward * kRadius;
        const Vec3 across(0.27f, 0, 0);
        rings.push_back(
            {middle + across - outward * 0.05f, middle + outward * 0.06f, middle - across - outward * 0.05f});
    }
    return Loft(rings, paint);
}

}  // namespace Models
