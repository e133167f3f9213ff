#pragma once

#include "foundation/quaternion.h"
#include "foundation/vector3.h"

namespace Brimvale::Item {

/// A projectile in flight.
struct ProjectileInfo {
    /// A projectile that has been fired, but not yet placed by its effect.
    static ProjectileInfo Launched(int userIndex, int projectileIndex) {
        return {
            .UserIndex = userIndex, .ProjectileIndex = projectileIndex, .OrientationWS = Math::Quaternion::Identity};
    }

    int UserIndex = 0;
    int ProjectileIndex = 0;  ///< Counts the user's projectiles from 0.
    Math::Vector3 PositionWS{};
    Math::Quaternion OrientationWS{};
    float PathX = 0;     ///< Across the road: 0 is the left edge, 1 the right.
    float Distance = 0;  ///< Metres along the road; negative for a projectile that travels backward.
    bool HitPlayer = false;
    Math::Vector3 HitPlayerPositionWS{};
};

}  // namespace Brimvale::Item
