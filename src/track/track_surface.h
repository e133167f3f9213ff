#pragma once

namespace Brimvale {

/// Selects how readily cars skid on a road piece. There are three families of five, in the same order.
enum class TrackSurface {
    Regular,
    RegularBanked,
    RegularBankedHigh,
    RegularBankedAdverse,
    RegularBankedAdverseHigh,
    Gravel,
    GravelBanked,
    GravelBankedHigh,
    GravelBankedAdverse,
    GravelBankedAdverseHigh,
    Icy,
    IcyBanked,
    IcyBankedHigh,
    IcyBankedAdverse,
    IcyBankedAdverseHigh,
    NoSkidding,
};

}  // namespace Brimvale
