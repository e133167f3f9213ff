#pragma once

namespace Brimvale {

/// What a race on a track is about. The values travel to and from the backend.
enum class TrackType {
    Normal = 0,    ///< Place and time over some laps.
    Jump = 1,      ///< The length of one flight.
    Distance = 2,  ///< How far the car gets before its first reset.
    Collect = 3,   ///< Tokens picked up before the first reset.
};

}  // namespace Brimvale
