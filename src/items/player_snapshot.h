#pragma once

#include "foundation/quaternion.h"
#include "foundation/vector3.h"

namespace Brimvale {
class BattlePlayer;
}

namespace Brimvale::Item {

/// Where a racer was at one moment.
struct PlayerSnapshot {
    PlayerSnapshot() = default;
    explicit PlayerSnapshot(const BattlePlayer& player);

    Math::Vector3 PositionWS{};
    Math::Quaternion OrientationWS{};
    int RacePosition = 0;    ///< 0 is leading.
    int RoadIndex = 0;       ///< The road piece under the car.
    float RoadDistance = 0;  ///< Metres along the road.
};

}  // namespace Brimvale::Item
