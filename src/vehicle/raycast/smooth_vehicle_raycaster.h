#pragma once

#include "vehicle/raycast/vehicle_raycaster.h"

namespace Brimvale {

class CollisionWorld;

/// Casts wheel rays at the road, and answers with the mesh's smooth normal rather than the facet's.
class SmoothVehicleRaycaster final : public IVehicleRaycaster {
public:
    explicit SmoothVehicleRaycaster(CollisionWorld& world) : world(world) {}

    std::optional<VehicleRaycasterResult> CastRay(const btVector3& from, const btVector3& to,
                                                  btCollisionObject* firstCheckHint) override;

private:
    CollisionWorld& world;
};

}  // namespace Brimvale
