#pragma once

#include "race/ghost/format/record_reader.h"
#include "server/config/configuration.h"

namespace Server {

/// The road that a ghost was driven on, as far as its path is judged.
struct GhostRoad {
    const TrackRules& Road;             ///< Its lap length, laps and kind.
    int64_t Players = 1;                ///< The largest field that the race may have had: its grid.
    double FastestMetresPerSecond = 0;  ///< The fastest car's top speed, with the results' headroom.
};

/// Why no car could have driven the record's path on that road, or null when one could: a step along the road faster
/// than the fastest car, a place off the road's width and margin, a car held far above or below the road, a take-off
/// faster than any car, a start away from the grid, samples kept otherwise than the game's recorder keeps them, or on a
/// race an end away from the finish of its laps. A step back, as a reset makes, is believed.
const char* ImpossibleGhostPath(const Brimvale::CheckedRecord& record, const GhostRoad& road);

/// How far past the start line the grid of that many racers reaches, in metres.
double GridDepth(int64_t players);
/// How far beside the road's middle the outermost slots of that grid lie, in metres.
double GridHalfWidth(int64_t players);

}  // namespace Server
