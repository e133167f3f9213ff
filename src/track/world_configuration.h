#pragma once

#include "foundation/vector3.h"

namespace Brimvale {

/// The axes and gravity of a simulated world.
struct WorldConfiguration {
    Math::Vector3 Up;
    Math::Vector3 Right;
    Math::Vector3 Forward;
    float GroundPlaneHeight = 0.0f;  ///< Metres along Up. A car below this has fallen off the world.
    float GravityMagnitude = 0.0f;   ///< m/s².
    Math::Vector3 Gravity;

    constexpr WorldConfiguration() = default;
    constexpr WorldConfiguration(Math::Vector3 up, Math::Vector3 right, Math::Vector3 forward, float groundPlaneHeight,
                                 float gravityMagnitude)
        : Up(up),
          Right(right),
          Forward(forward),
          GroundPlaneHeight(groundPlaneHeight),
          GravityMagnitude(gravityMagnitude),
          Gravity(-up * gravityMagnitude) {}
};

/// The race frame, in which every simulated position and direction lies. Up is -Z.
inline constexpr WorldConfiguration WorldConfig{-Math::Vector3::forward, -Math::Vector3::up, Math::Vector3::right,
                                                -20.0f, 35.0f};

}  // namespace Brimvale
