#pragma once

#include <string_view>
#include <vector>

#include "track/road_piece.h"

namespace Brimvale {

/// The source of a track's road.
class IRoadGenerator {
public:
    virtual ~IRoadGenerator() = default;

    /// The whole road, in driving order.
    virtual std::vector<RoadPiece> Generate() = 0;
    /// The road of a race on the sub-track that the backend chose, "NONE" for none. Only a road that the backend
    /// chooses heeds it.
    virtual std::vector<RoadPiece> GenerateFor(std::string_view /*subTrack*/) { return Generate(); }
};

}  // namespace Brimvale
