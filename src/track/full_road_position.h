#pragma once

#include "foundation/vector3.h"

namespace Brimvale {

/// A place on the road.
struct FullRoadPosition {
    int RoadPieceIndex = 0;
    float Distance = 0.0f;   ///< Metres from the start line, within the current lap.
    Math::Vector3 Position;  ///< In the race frame.

    void Set(int roadPieceIndex, float distance, Math::Vector3 position) {
        *this = {roadPieceIndex, distance, position};
    }
};

}  // namespace Brimvale
