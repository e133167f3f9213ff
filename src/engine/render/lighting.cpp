/*
 * Computes sky directions from angles and lists the lighting values under their names in data.
 */
#include "engine/render/lighting.h"

#include "engine/assets/fields.h"

namespace Engine {

Vec3 SkyDirection(float heading, float elevation) {
    // A positive pitch turns forward downwards, so elevation is negated: 90 degrees points
    // straight up.
    return Euler(-elevation, heading, 0) * kForward;
}

void Lighting::Describe(Fields& fields) {
    fields("SunElevation", SunElevation);
    fields("SunHeading", SunHeading);
    fields("SunColor", SunColor);
    fields("SkyLight", SkyLight);
    fields("GroundLight", GroundLight);
    fields("Zenith", Zenith);
    fields("Horizon", Horizon);
    fields("SunDisc", SunDisc);
    fields("SunSize", SunSize);
    fields("FogStart", FogStart);
    fields("FogEnd", FogEnd);
}

}  // namespace Engine
