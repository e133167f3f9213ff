#pragma once

#include <vector>

#include "foundation/vector3.h"

namespace Brimvale {

/// Describes a ray-cast vehicle to build. "CS" is chassis space: right +x, up +y, forward +z.
struct RVPhysicalConfig {
    Math::Vector3 CenterOfMassOffsetCS;         ///< From the chassis origin, m.
    Math::Vector3 ChassisDimensionsCS;          ///< Full size of the chassis box, m.
    float ChassisMass = 0;                      ///< kg
    float MaxSuspTravelPctg = 0;                ///< Travel each way, as a share of the rest length.
    int NumWheels = 0;                          ///< At most four.
    float RollInfluence = 0;                    ///< Scales the lever with which side grip rolls the chassis.
    float SuspStiffnessFront = 0;               ///< Per metre and per kilogram of chassis.
    float SuspStiffnessRear = 0;                ///< Per metre and per kilogram of chassis.
    float SuspCompressionDamping = 0;           ///< Per m/s and per kilogram of chassis.
    float SuspRelaxationDamping = 0;            ///< Per m/s and per kilogram of chassis.
    float SuspRestLength = 0;                   ///< m
    float TireFriction = 0;                     ///< Grip as a multiple of the wheel's load.
    std::vector<Math::Vector3> WheelOffsetsCS;  ///< Suspension mounts; the last two are the front wheels.
    float WheelRadius = 0;                      ///< m
};

}  // namespace Brimvale
