#pragma once

#include <array>

#include "track/track_surface.h"

/// What a road surface means for a car. Only effects follow the surface; handling does not.
namespace Brimvale::SurfaceModifiers {

/// How many curvature classes tighter a bend on this surface is rated.
constexpr int CurvatureClassChange(TrackSurface surface) {
    constexpr std::array kChanges = {
        0,   -1, -2, 1, 2,  // Regular: flat, banked, banked high, adverse, adverse high
        1,   0,  -1, 2, 3,  // Gravel
        2,   1,  0,  3, 4,  // Icy
        -99,                // NoSkidding
    };
    return kChanges.at(static_cast<std::size_t>(surface));
}

/// Whether tyres throw up dust on it rather than smoke.
constexpr bool OffroadSkiddingEffect(TrackSurface surface) {
    return surface >= TrackSurface::Gravel && surface <= TrackSurface::GravelBankedAdverseHigh;
}

}  // namespace Brimvale::SurfaceModifiers
