#pragma once

#include <vector>

#include "generators/models/toolkit/solids.h"

// Cars are modelled standing on Y = 0 with their nose towards +Z. Whatever comes in pairs is built on the right.
namespace Models {

constexpr float kWheelRadius = 0.5f;
constexpr float kHalfTrack = 1.1f;
constexpr float kAxleZ = 1.2f;

/// The measures of a body at one place along its length.
struct BodySection {
    float Z = 0;
    float HalfWidth = 1.15f;
    float Sill = 0.3f;       ///< The height of the lower edge.
    float Shoulder = 1.25f;  ///< The height at the sides, over the wheels.
    float Deck = 1.3f;       ///< The height along the middle.
};

struct BodyDesign {
    std::vector<BodySection> Sections;  ///< From the tail to the nose.
    Paint Coat;
    Paint Stripe;         ///< Of two stripes along the top; the coat for none.
    Paint Skirt;          ///< Of the sills and the wheel arches.
    float Flare = 0.13f;  ///< How far the arches stand out; below 0 the body has none, and runs between the wheels.
    Vec2 StripeSpan{0.09f, 0.33f};  ///< Where a stripe starts and ends, from the middle.
};

Shape Body(const BodyDesign& design);

/// A glasshouse: a base outline and a smaller roof, with glass between pillars.
struct CabinDesign {
    float BaseHeight = 1.2f;
    float RoofHeight = 1.85f;
    Vec2 BaseZ{-1.5f, 0.8f};  ///< Back and front.
    Vec2 RoofZ{-0.7f, 0.1f};
    float BaseHalfWidth = 0.95f;
    float RoofHalfWidth = 0.72f;
    Paint Pillars;
    Paint Roof;
    Paint Stripe;
    Vec2 StripeSpan{0.09f, 0.33f};
};

Shape Cabin(const CabinDesign& design);

}  // namespace Models
