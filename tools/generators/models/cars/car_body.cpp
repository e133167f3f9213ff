/*
 * Turns a few measured cross sections into the painted shell of a car, and a base and a roof
 * outline into its cabin. Body takes outlines of the right half from HalfRings; HalfRing gives
 * them the same twelve points in the same order, so that Skin can join neighbours and a strip's
 * number decides its paint. The ends are capped and the half is mirrored. Cabin mirrors one side
 * window and half a roof, but adds the front and rear windows whole, since they cross the middle.
 */
#include "generators/models/cars/car_body.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "generators/models/cars/car_fittings.h"

namespace Models {
namespace {

constexpr float kArchRadius = 0.6f;
constexpr float kArchRim = 0.1f;
constexpr float kFlareSlope = 0.04f;
/// Where the arch has corners, in degrees from straight ahead.
constexpr std::array<float, 6> kArchCorners = {0, 38, 72, 108, 142, 180};
constexpr float kWheelWellX = 0.78f;
constexpr float kShoulderBevel = 0.16f;
constexpr float kDeckShare = 0.52f;
constexpr float kClosestSections = 0.06f;

/// The strips of a body's right half, from the middle of the top round to the underside.
enum Strip : std::size_t { kMiddle, kStripe, kDeck, kWing, kBevel, kFlank, kFlare, kSkirt, kWellRoof, kWellWall };

// Interpolates between the two sections around `z`. The search leaves out the first and last
// entries, so `next[-1]` and `*next` exist even at the ends. This needs at least two sections with
// rising, distinct Z.
BodySection SectionAt(const std::vector<BodySection>& sections, float z) {
    const auto next = std::ranges::lower_bound(sections.begin() + 1, sections.end() - 1, z, {}, &BodySection::Z);
    const BodySection& from = next[-1];
    const float t = (z - from.Z) / (next->Z - from.Z);
    return {z, glm::mix(from.HalfWidth, next->HalfWidth, t), glm::mix(from.Sill, next->Sill, t),
            glm::mix(from.Shoulder, next->Shoulder, t), glm::mix(from.Deck, next->Deck, t)};
}

/// `archHeight` is 0 outside the wheel arches.
Ring HalfRing(const BodyDesign& design, float z, float archHeight) {
    const BodySection at = SectionAt(design.Sections, z);
    // Outside an arch the edge equals the sill, so the well's wall has no height, but the ring
    // keeps its twelve points.
    const float edge = std::max(at.Sill, archHeight);
    const float outer = at.HalfWidth + (archHeight > 0 ? design.Flare : 0);
    const float bevel = std::min(kShoulderBevel, (at.Shoulder - at.Sill) / 3);
    const float rimTop = edge + std::min(kArchRim, bevel);
    // Over an arch the rim can rise above the bevel. With a shoulder of 1.2 and an arch of 1.07
    // the flank would end at 1.04 and the rim at 1.17, so the flank is raised to 1.17 to keep the
    // points in order.
    const float flankTop = std::max(at.Shoulder - bevel, rimTop);
    const float deckX = at.HalfWidth * kDeckShare;
    const float wellX = std::min(kWheelWellX, deckX * 1.5f);
    return {{0, at.Deck, z},
            {std::min(design.StripeSpan.x, deckX), at.Deck, z},
            {std::min(design.StripeSpan.y, deckX), at.Deck, z},
            {deckX, at.Deck, z},
            {at.HalfWidth - std::min(kShoulderBevel, deckX / 2), std::max(at.Shoulder, flankTop), z},
            {at.HalfWidth, flankTop, z},
            {at.HalfWidth, std::min(rimTop + kFlareSlope, flankTop), z},
            {outer, rimTop, z},
            {outer, edge, z},
            {wellX, edge, z},
            {wellX, at.Sill, z},
            {0, at.Sill, z}};
}

/// From the nose to the tail.
std::vector<Ring> HalfRings(const BodyDesign& design) {
    const bool hasArches = design.Flare >= 0;
    std::vector<Ring> rings;
    for (const BodySection& section : design.Sections) {
        // Sections within 0.76 of an axle give no ring, since the arch brings its own, but
        // SectionAt still reads their measures. A section at 1.3 is dropped; one at 2.0 stays.
        const bool isInArch = std::abs(std::abs(section.Z) - kAxleZ) < kArchRadius + kArchRim + kClosestSections;
        if (!hasArches || !isInArch) rings.push_back(HalfRing(design, section.Z, 0));
    }
    for (const float axle : hasArches ? std::vector{-kAxleZ, kAxleZ} : std::vector<float>{}) {
        for (const float degrees : kArchCorners) {
            const float angle = glm::radians(degrees);
            rings.push_back(
                HalfRing(design, axle + kArchRadius * std::cos(angle), kWheelRadius + kArchRadius * std::sin(angle)));
        }
        // These rings lie 0.7 from the axle with no arch height, so the edge drops to the sill
        // just outside the arch's end corners at 0.6.
        for (const float side : {-1.0f, 1.0f})
            rings.push_back(HalfRing(design, axle + side * (kArchRadius + kArchRim), 0));
    }
    // The arch rings were added out of turn, and Skin joins neighbours. Body also relies on the
    // nose being first and the tail last.
    std::ranges::sort(rings, std::greater{}, [](const Ring& ring) { return ring.front().z; });
    return rings;
}

/// Closes an end with one strip under each piece of the top, which also works where the deck lies below the shoulders.
Shape EndCap(const Ring& ring, Paint paint) {
    Shape cap;
    const float sill = ring.back().y;
    // Points 1 and 2 are skipped, as they lie at deck height on the line from 0 to 3.
    for (std::size_t i = kDeck + 1; i <= kFlank; ++i) {
        const Vec3 from = ring[i == kDeck + 1 ? 0 : i - 1];
        cap.AddPolygon({from, ring[i], {ring[i].x, sill, from.z}, {from.x, sill, from.z}}, paint);
    }
    return cap;
}

/// A quad with a smaller one of glass set into it.
Shape GlazedPanel(const Ring& outline, Paint frame) {
    constexpr float kPillar = 0.075f;
    Ring pane;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 toNext = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        const Vec3 toPrevious = glm::normalize(outline[(i + outline.size() - 1) % outline.size()] - outline[i]);
        // Dividing by the sine of the corner's angle puts the pane 0.075 inside both edges at any
        // slant. A corner without a bend would divide by zero.
        pane.push_back(outline[i] + (toNext + toPrevious) * kPillar / glm::length(glm::cross(toNext, toPrevious)));
    }
    Shape panel = Skin({outline, pane}, [&](std::size_t, std::size_t) { return frame; });
    // Two tones, split along the diagonal, read as a reflection.
    panel.AddPolygon({pane[0], pane[1], pane[3]}, kGlass.Shaded(1.45f));
    return panel.AddPolygon({pane[1], pane[2], pane[3]}, kGlass);
}

}  // namespace

// Both caps list their points in the same order, so the one at the nose is turned inside out to
// face forwards. The faces in the middle go before the mirroring, or the halves would meet in a
// hidden wall.
Shape Body(const BodyDesign& design) {
    const std::vector<Ring> rings = HalfRings(design);
    const Shape skin = Skin(rings, [&](std::size_t, std::size_t strip) {
        if (strip >= kWellRoof) return kUnderside;
        if (strip == kSkirt || strip == kFlare) return design.Skirt;
        return strip == kStripe ? design.Stripe : design.Coat;
    });
    // The skin closes each ring through the middle of the car, where nothing can be seen.
    const Shape half = skin.Without([](const Face& face) { return face.Center().x <= 0; }) +
                       EndCap(rings.back(), design.Coat) + EndCap(rings.front(), design.Coat).InsideOut();
    return half.BothSides();
}

Shape Cabin(const CabinDesign& design) {
    constexpr float kCrown = 0.06f;
    const auto base = [&](float side, float z) { return Vec3(side * design.BaseHalfWidth, design.BaseHeight, z); };
    const auto roof = [&](float side, float z) { return Vec3(side * design.RoofHalfWidth, design.RoofHeight, z); };
    const auto [baseBack, baseFront] = std::pair(design.BaseZ.x, design.BaseZ.y);
    const auto [roofBack, roofFront] = std::pair(design.RoofZ.x, design.RoofZ.y);

    Shape half =
        GlazedPanel({roof(1, roofBack), roof(1, roofFront), base(1, baseFront), base(1, baseBack)}, design.Pillars);
    std::vector<Ring> strips;
    for (const float x : {design.RoofHalfWidth, design.StripeSpan.y, design.StripeSpan.x, 0.0f}) {
        // The outer edge stays at roof height to meet the side window, while the inner lines rise
        // by 0.06, starting 0.12 in from the front and back.
        const float crown = design.RoofHeight + (x < design.RoofHalfWidth ? kCrown : 0);
        strips.push_back({{x, design.RoofHeight, roofFront},
                          {x, crown, roofFront - 2 * kCrown},
                          {x, crown, roofBack + 2 * kCrown},
                          {x, design.RoofHeight, roofBack}});
    }
    half += Skin(strips, [&](std::size_t strip, std::size_t) {
                return strip == 1 ? design.Stripe : design.Roof;
            }).WithoutUnderside();
    return half.BothSides() +
           GlazedPanel({roof(-1, roofBack), roof(1, roofBack), base(1, baseBack), base(-1, baseBack)}, design.Pillars) +
           GlazedPanel({roof(1, roofFront), roof(-1, roofFront), base(-1, baseFront), base(1, baseFront)},
                       design.Pillars);
}

}  // namespace Models
