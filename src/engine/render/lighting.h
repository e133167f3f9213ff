#pragma once

#include "engine/scene/math.h"

namespace Engine {

class Fields;

/// The unit vector `heading` degrees from +Z towards +X, and `elevation` degrees above the horizon.
Vec3 SkyDirection(float heading, float elevation);

/// The light, sky and fog of a place.
struct Lighting {
    float SunElevation = 50;  ///< Degrees above the horizon.
    float SunHeading = 215;   ///< Degrees from +Z towards +X.
    Color SunColor{0.52f, 0.48f, 0.40f, 1};
    Color SkyLight{0.64f, 0.67f, 0.76f, 1};     ///< Falls on surfaces that face up.
    Color GroundLight{0.46f, 0.44f, 0.50f, 1};  ///< Falls on surfaces that face down.
    Color Zenith{0.16f, 0.45f, 0.90f, 1};
    Color Horizon{0.74f, 0.88f, 0.98f, 1};  ///< Also the colour of the fog, so that distant things melt into the sky.
    Color SunDisc{1, 0.97f, 0.85f, 1};
    float SunSize = 3;    ///< The radius of the disc, in degrees; 0 for none.
    float FogStart = 90;  ///< Metres in front of the camera.
    float FogEnd = 420;   ///< Fogged things beyond this are not drawn. 0 for no fog.

    void Describe(Fields& fields);
    bool HasFog() const { return FogEnd > FogStart; }
    /// A unit vector towards the sun.
    Vec3 SunDirection() const { return SkyDirection(SunHeading, SunElevation); }

    bool operator==(const Lighting&) const = default;
};

}  // namespace Engine
