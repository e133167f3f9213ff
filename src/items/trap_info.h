#pragma once

#include "foundation/vector3.h"

namespace Brimvale::Item {

/// A trap lying on the road.
struct TrapInfo {
    int UserIndex = 0;
    int TrapIndex = 0;  ///< Counts the user's traps from 0.
    Math::Vector3 TrapPositionWS{};
};

}  // namespace Brimvale::Item
