#pragma once

#include <LinearMath/btVector3.h>

#include <optional>

class btCollisionObject;

namespace Brimvale {

/// Where a wheel's ray met the ground.
struct VehicleRaycasterResult {
    btCollisionObject* Object = nullptr;
    btVector3 HitPointInWorld{0, 0, 0};
    btVector3 HitNormalInWorld{0, 0, 0};
    float DistFraction = 0;     ///< Of the ray's length.
    float CustomInfoValue = 0;  ///< Metres around the point in which the ground is known to be this plane.
};

class IVehicleRaycaster {
public:
    virtual ~IVehicleRaycaster() = default;

    /// `firstCheckHint`, which may be null, is the object most likely to be hit.
    virtual std::optional<VehicleRaycasterResult> CastRay(const btVector3& from, const btVector3& to,
                                                          btCollisionObject* firstCheckHint) = 0;
};

}  // namespace Brimvale
