#pragma once

#include <vector>

#include "track/road_piece.h"

namespace Brimvale {

/// The source of a track's road.
class IRoadGenerator {
public:
    virtual ~IRoadGenerator() = default;

    /// The whole road, in driving order.
    virtual std::vector<RoadPiece> Generate() = 0;
};

}  // namespace Brimvale
