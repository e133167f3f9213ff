#pragma once

#include "vehicle/raycast/vehicle_raycaster.h"

namespace Brimvale {

/// How a wheel is mounted and sprung. "CS" is the chassis body's own frame, at its centre of mass.
struct WheelSetup {
    btVector3 ConnectionPointCS{0, 0, 0};
    btVector3 DirectionCS{0, -1, 0};  ///< Along which the suspension extends.
    btVector3 AxleCS{-1, 0, 0};
    bool IsFrontWheel = false;
    float Radius = 0;                ///< m
    float SuspensionRestLength = 0;  ///< m
    float MaxSuspensionTravel = 0;   ///< m each way from rest.
    float SuspensionStiffness = 0;   ///< Per metre and per kilogram of chassis.
    float DampingCompression = 0;    ///< Per m/s and per kilogram of chassis.
    float DampingRelaxation = 0;     ///< Per m/s and per kilogram of chassis.
    float FrictionSlip = 0;          ///< Grip as a multiple of the wheel's load.
    float RollInfluence = 0;         ///< Scales the lever with which side grip rolls the chassis.
};

/// What a wheel found under it in the last step.
struct WheelRaycastInfo {
    btVector3 HardPointWS{0, 0, 0};  ///< Where the ray starts.
    btVector3 DirectionWS{0, 0, 0};
    btVector3 AxleWS{0, 0, 0};          ///< Before steering.
    btVector3 ContactPointWS{0, 0, 0};  ///< The end of the ray when there is no contact.
    btVector3 ContactNormalWS{0, 0, 0};
    bool IsInContact = false;
    float SuspensionLength = 0;                ///< m
    float SuspensionRelativeVelocity = 0;      ///< m/s; negative while compressing.
    float ClippedInvContactDotSuspension = 1;  ///< Grows as the ground tilts against the suspension.
};

/// One wheel of a `RaycastVehicle`.
struct WheelInfo {
    WheelSetup Setup;

    float EngineForce = 0;  ///< N
    float Brake = 0;        ///< Largest braking impulse of a step, N·s.
    float Steering = 0;     ///< Radians; positive steers right.

    WheelRaycastInfo Ray;
    float SuspensionForce = 0;  ///< N
    float SkidInfo = 0;         ///< Share of side grip left while sliding; 0 when no wheel slides.
    float Rotation = 0;         ///< Radians, accumulated.
    float DeltaRotation = 0;    ///< Radians per step.

    /// The last real hit, whose plane stands in for the ground while the wheel stays near it. A miss forgets it.
    std::optional<VehicleRaycasterResult> LastHit;
    /// The last object hit, which a miss does not forget.
    btCollisionObject* HintForFirstObjectToCheck = nullptr;
};

}  // namespace Brimvale
