// Noticing that a car is lost, and putting it back on the road.

#include <algorithm>
#include <cmath>

#include "track/road_piece.h"
#include "track/road_util.h"
#include "vehicle/car/bullet_car_physics.h"
#include "vehicle/car/car_host.h"
#include "vehicle/rigid_body.h"

namespace Brimvale {

using Math::Vector3;

namespace {

constexpr float kLostBelowHeight = -3;                        ///< m from the road's plane.
constexpr float kMaxAirTimeOutsideOfTrackBeforeReset = 1.1f;  ///< s
/// A chassis that has lain on the road this long without a wheel on it (on its side, or standing on its nose or
/// tail) cannot drive off again by itself.
constexpr float kMaxStrandedTimeBeforeReset = 3;  ///< s

constexpr float kEarliestResetDistance = 2;  ///< m from the start.
constexpr float kResetSetBack = 60;          ///< m behind the car at which the search for safe road starts.
constexpr float kSafeRunUp = 60;             ///< m of safe road that must lie ahead of the new place.
constexpr float kResetSearchStep = 10;       ///< m
constexpr float kMinSafeUpDot = 0.75f;       ///< Steeper road is no place to start from.
constexpr float kAfterResetSpeed = 25;       ///< m/s
constexpr float kParkingDeceleration = 8;    ///< m/s², a firm stop that still looks like braking.
/// A held car under throttle gains speed again in every step, so one past its spot is drawn back to it at this many
/// m/s for each metre, and comes to rest a little past it, where the two balance.
constexpr float kParkingHoldStiffness = 10;
constexpr float kParkingMaxHoldSpeed = 2;  ///< m/s back towards the spot.

bool IsSafeToResetOn(const RoadPiece& piece) {
    return !piece.NonRespawnableArea && piece.ConnectToPrev && piece.ConnectToNext &&
           Vector3::Dot(piece.Up, WorldConfig.Up) >= kMinSafeUpDot;
}

/// 0 or less when the start of the road comes first.
float FindSafeDistanceBehind(const std::vector<RoadPiece>& roadPieces, float carDistance) {
    float distance = carDistance - kResetSetBack;
    float safeRun = 0;
    while (distance > 0) {
        int index = 0;
        float t = 0;
        RoadUtil::DistanceToRoadPiece(roadPieces, distance, index, t);
        if (!IsSafeToResetOn(roadPieces[index])) {
            safeRun = 0;
        } else if (safeRun >= kSafeRunUp) {
            break;
        }
        distance -= kResetSearchStep;
        safeRun += kResetSearchStep;
    }
    return distance;
}

}  // namespace

void BulletCarPhysics::DetectOutsideOfTrackBoundary(float deltaTimeSecs) {
    const bool hasNoGroundBelow =
        CalcApproxVehicleHeightOnRoad() < kLostBelowHeight || (IsOutsideTrack() && !outsideOfTrackOnSideWithGravel);
    const bool isLost = hasNoGroundBelow && !AllWheelsInContact;
    outsideOfTrackAirTime = isLost ? outsideOfTrackAirTime + deltaTimeSecs : 0;
    const bool isStranded = IsCollidingWithRoad && WheelsTouchingGround == 0;
    strandedTime = isStranded ? strandedTime + deltaTimeSecs : 0;

    const bool fellOffTheWorld = Vector3::Dot(car.Position.Position, WorldConfig.Up) <= WorldConfig.GroundPlaneHeight;
    if (outsideOfTrackAirTime > kMaxAirTimeOutsideOfTrackBeforeReset || strandedTime > kMaxStrandedTimeBeforeReset ||
        fellOffTheWorld) {
        ResetCarToRoadSurface(true);
        OutsideOfTrackReset();
    }
}

void BulletCarPhysics::ResetCarToRoadSurface(bool giveAfterResetBoost) {
    const TrackType trackType = host.CurrentTrackType();
    if (trackType == TrackType::Distance) host.DisableCounters();
    const float distance = trackType == TrackType::Jump ? 0 : FindSafeDistanceBehind(roadPieces, CarDistance());
    ParkOnRacingLine(std::max(distance, kEarliestResetDistance));

    if (giveAfterResetBoost) {
        const Math::Quad3D& bounds = CurrentRoadPiece().Bounds;
        const Vector3 alongRoad = (bounds.p2 + bounds.p3) - (bounds.p0 + bounds.p1);
        car.SpeedMetersPerSec = kAfterResetSpeed;
        carBody->SetLinearVelocity(alongRoad.normalized() * kAfterResetSpeed);
    }
    ActivateUtilityBits |= ActivateUtilityBitProtection;
    CarWasReset = true;
    ++NumCarResets;
}

void BulletCarPhysics::ResetCarToBeginning() {
    ParkOnRacingLine(kEarliestResetDistance);
}

void BulletCarPhysics::StopCars() {
    carBody->SetLinearVelocity(Vector3::zero);
    carBody->SetAngularVelocity(Vector3::zero);
}

void BulletCarPhysics::StopWithin(float distance) {
    if (distance <= 0) {
        StopCars();
        carBody->SetLinearVelocity(CarForward() * std::max(distance * kParkingHoldStiffness, -kParkingMaxHoldSpeed));
        return;
    }
    const float allowed = std::sqrt(2 * kParkingDeceleration * distance);
    const Vector3 velocity = carBody->GetLinearVelocity();
    const float speed = velocity.magnitude();
    if (speed > allowed) carBody->SetLinearVelocity(velocity * (allowed / speed));
}

float BulletCarPhysics::StoppingDistance() const {
    // The speed with which the car began this step: its body has since gained what the throttle gives in one.
    const float speed = std::max(car.SpeedMetersPerSec, 0.0f);
    return speed * speed / (2 * kParkingDeceleration);
}

void BulletCarPhysics::ParkOnRacingLine(float distance) {
    ResetCarPosition({0, distance}, true);
    SetCarPhysicsPosition(CarGameTransform());
    StopCars();

    drift = {};
    IsInWheelieMode = false;
    WheelieModeFactor = 0;
    steeringValue = 0;
    grindingWallCounter = 0;
    outsideOfTrackCounter = 0;
    outsideOfTrackAirTime = 0;
    strandedTime = 0;
    outsideOfTrackOnSideWithGravel = false;
    onRoofCounter = 0;
}

}  // namespace Brimvale
