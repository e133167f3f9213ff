#pragma once

#include <array>

#include "track/full_road_position.h"

namespace Brimvale {

/// Where a car is in relation to the road.
struct CarState {
    FullRoadPosition Position;
    int LapsCompleted = 0;        ///< Negative after backing over the start line.
    float SpeedMetersPerSec = 0;  ///< Along the car's nose; negative when rolling backwards.
    std::array<float, 4> SuspensionLengths{};
};

}  // namespace Brimvale
