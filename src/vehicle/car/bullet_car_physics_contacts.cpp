// What the car touches: the ground under its wheels, and the road, tokens and other cars against its chassis.

#include <algorithm>
#include <limits>
#include <utility>

#include "track/road_piece.h"
#include "vehicle/car/bullet_car_physics.h"
#include "vehicle/car/car_host.h"
#include "vehicle/car/car_math.h"
#include "vehicle/physics.h"
#include "vehicle/rigid_body.h"
#include "vehicle/vehicle.h"

namespace Brimvale {

using Math::Vector3;

namespace {

constexpr float kBounceReductionDuration = 0.4f;  ///< s
constexpr float kBounceReductionFactor = 0.3f;    ///< Share of the upward speed taken in the first tick.
constexpr float kApproxVehicleHeightRadius = 1;   ///< m; any lower and the springs are still at work.

// The chassis skips the road mesh while it is safely clear of it, which it is for most of a race.
constexpr float kClearOfRoadHeight = 0.7f;    ///< m
constexpr float kClearOfRoadDistance = 2.5f;  ///< m along the road to the nearest solid piece.
constexpr float kClearOfRoadSecs = 0.15f;     ///< For which it must have been clear, and be expected to stay so.
constexpr float kUprightDot = 0.95f;
constexpr float kBeyondWheelsReach = 3;  ///< m

constexpr float kMinRoofHeight = 0.2f;   ///< m; lower than this, the car is under the road rather than on its roof.
constexpr float kMaxChassisLift = 2;     ///< m
constexpr float kLiftEdgeMargin = 0.1f;  ///< Share of the width, at each edge, in which a chassis may slip off.
constexpr int kLiftSolidPieces = 2;      ///< Solid pieces needed before and after the car's own.

bool IsSolidRoadAround(std::span<const RoadPiece> roadPieces, int index) {
    if (index <= kLiftSolidPieces || index >= static_cast<int>(roadPieces.size()) - kLiftSolidPieces) return false;
    return std::ranges::all_of(
        roadPieces.subspan(index - kLiftSolidPieces, 2 * kLiftSolidPieces + 1),
        [](const RoadPiece& piece) { return !piece.NonCollidableTrack && piece.ConnectToPrev && piece.ConnectToNext; });
}

}  // namespace

void BulletCarPhysics::UpdateAirAndRoadTime(float deltaTimeSecs) {
    const bool wasOnRoad = WheelsTouchingGround > 0;
    WheelsTouchingGround = 0;
    for (int wheel = 0; wheel < NumWheels; ++wheel) WheelsTouchingGround += vehicle->WheelTouchingGround(wheel);
    AllWheelsInContact = WheelsTouchingGround == NumWheels;
    const bool isOnRoad = WheelsTouchingGround > 0;

    if (isOnRoad && wasOnRoad) {
        RoadTime += deltaTimeSecs;
        RoadDistance += CarLinearVelocity() * deltaTimeSecs;
        RoadTimeUpdate(RoadTime, RoadDistance);
    } else if (isOnRoad) {
        Land();
    } else if (wasOnRoad) {
        TakeOff();
    } else {
        ContinueAirTime(deltaTimeSecs);
    }
}

void BulletCarPhysics::ContinueAirTime(float deltaTimeSecs) {
    const Vector3 step = carBody->GetLinearVelocity() * deltaTimeSecs;
    const Vector3 up = CurrentRoadPiece().Up;
    AirTime += deltaTimeSecs;
    AirDistance += step.magnitude();
    AirRoadDistance +=
        airRoadForward ? Vector3::Dot(step, *airRoadForward) : (step - up * Vector3::Dot(up, step)).magnitude();
    AirTimeUpdate(AirTime, AirDistance, AirRoadDistance);
}

void BulletCarPhysics::TakeOff() {
    PreviousRoadTime = std::exchange(RoadTime, 0.0f);
    PreviousRoadDistance = std::exchange(RoadDistance, 0.0f);
    RoadTimeEnd(PreviousRoadTime, PreviousRoadDistance);
    AirTimeStart();
}

void BulletCarPhysics::Land() {
    PreviousAirTime = std::exchange(AirTime, 0.0f);
    PreviousAirDistance = std::exchange(AirDistance, 0.0f);
    PreviousAirRoadDistance = std::exchange(AirRoadDistance, 0.0f);
    AirTimeEnd(PreviousAirTime, PreviousAirDistance, PreviousAirRoadDistance);
    RoadTimeStart();
    BeginBounceReduction();
}

void BulletCarPhysics::ResetAllCounters() {
    RoadTime = 0;
    RoadDistance = 0;
    AirDistance = 0;
    AirRoadDistance = 0;
}

void BulletCarPhysics::BeginBounceReduction() {
    bounceReductionCounter = kBounceReductionDuration;
}

void BulletCarPhysics::UpdateSuspensionAdjustments(float deltaTimeSecs) {
    if (bounceReductionCounter <= 0) return;
    CountDown(bounceReductionCounter, deltaTimeSecs);

    const float risingSpeed = Vector3::Dot(carBody->GetLinearVelocity(), roadUp);
    if (risingSpeed < 0 || CalcApproxVehicleHeightOnRoad() <= kApproxVehicleHeightRadius) return;
    const float share = kBounceReductionFactor * std::sqrt(bounceReductionCounter / kBounceReductionDuration);
    Push(-roadUp * (risingSpeed * share * carConfig.Mass));
}

void BulletCarPhysics::UpdateCollisionOptimization(float deltaTimeSecs) {
    const float height = CalcApproxVehicleHeightOnRoad();
    const float heightSoon = height + Vector3::Dot(carBody->GetLinearVelocity(), roadUp) * kClearOfRoadSecs;
    const float distanceToSolidRoad = EstimateDistanceToClosestCollidableRoadPiece();

    const bool ridesLevel = std::min(height, heightSoon) > kClearOfRoadHeight && height < kBeyondWheelsReach &&
                            Vector3::Dot(CarUp(), roadUp) > kUprightDot;
    const bool isClear = ridesLevel || distanceToSolidRoad > kClearOfRoadDistance;
    collisionOptimizationRequestCounter = isClear ? collisionOptimizationRequestCounter + deltaTimeSecs : 0;

    DebugSuspensionCannotTouchGround = std::max(height, distanceToSolidRoad) > kBeyondWheelsReach;
    vehicle->SetWheelsUnableToTouchGroundHint(DebugSuspensionCannotTouchGround);

    const bool skipRoad = collisionOptimizationRequestCounter >= kClearOfRoadSecs;
    if (skipRoad == usingOptimizedCollisionMask) return;
    usingOptimizedCollisionMask = skipRoad;
    vehicle->SelectGroupAndMask(skipRoad);
}

float BulletCarPhysics::EstimateDistanceToClosestCollidableRoadPiece() const {
    const int first = std::max(CarRoadPieceIndex() - 1, 0);
    const int last = std::min(CarRoadPieceIndex() + 1, static_cast<int>(roadPieces.size()) - 1);
    float closest = std::numeric_limits<float>::max();
    for (int i = first; i <= last; ++i) {
        const RoadPiece& piece = roadPieces[i];
        if (piece.NonCollidableTrack) continue;
        const float along = Vector3::Dot(car.Position.Position - piece.Road.start, piece.Road.normalized());
        closest = std::min(closest, std::max({along - piece.Length(), -along, 0.0f}));
    }
    return closest;
}

void BulletCarPhysics::ContactAddedCallback(ContactPoint& contact) {
    // Every car hears of every contact in the world.
    const bool thisIsObject0 = contact.ColObj0.IsEqual(*carBody);
    const bool isOwnContact = thisIsObject0 || contact.ColObj1.IsEqual(*carBody);
    ICollisionObject& other = thisIsObject0 ? contact.ColObj1 : contact.ColObj0;
    const CollisionTypes otherGroup = thisIsObject0 ? contact.Group1 : contact.Group0;

    if (isOwnContact && otherGroup == CollisionTypes::Collectible) {
        BattleCollectibleTriggerVolumeCollision(other);
        return;
    }
    IsCollidingWithOtherCar = false;
    if (!isOwnContact) return;

    if (otherGroup == CollisionTypes::Road) {
        HandleRoadContact();
    } else if (IsCarGroup(otherGroup) && !CarToCarCollisionsActive) {
        contact.Normal = Vector3::zero;
    } else if (IsCarGroup(otherGroup) && isPlayer) {
        IsCollidingWithOtherCar = RamOtherCar(contact, thisIsObject0);
    }
}

void BulletCarPhysics::HandleRoadContact() {
    IsCollidingWithRoad = true;
    const Vector3 up = CurrentRoadPiece().Up;
    const float speedIntoRoad = -Vector3::Dot(carBody->GetLinearVelocity(), up);
    if (speedIntoRoad > 0) {
        Push(up * (speedIntoRoad * carConfig.Mass));
        BeginBounceReduction();
    }
    LiftChassisOutOfRoad();
    if (IsCarUpsideDown() && CalcApproxVehicleHeightOnRoad() > kMinRoofHeight) BeginFlippedOnRoofResetCounter();
}

void BulletCarPhysics::LiftChassisOutOfRoad() {
    // The road mesh has no thickness, so a hard landing could otherwise end up underneath it.
    if (NormalizedX < kLiftEdgeMargin || NormalizedX > 1 - kLiftEdgeMargin) return;
    if (!IsSolidRoadAround(roadPieces, CarRoadPieceIndex())) return;

    const RoadPiece& piece = CurrentRoadPiece();
    const float lift = carConfig.ChassisDimensionsCS.y - Vector3::Dot(CarPosition() - piece.Bounds.p0, piece.Up);
    if (lift > 0 && lift < kMaxChassisLift) carBody->SetWorldPosition(CarPosition() + piece.Up * lift);
}

bool BulletCarPhysics::RamOtherCar(const ContactPoint& contact, bool thisIsObject0) {
    BulletCarPhysics* other = host.FindCar(thisIsObject0 ? contact.ColObj1 : contact.ColObj0);
    if (!other || !other->CarToCarCollisionsActive) return false;

    // Which car is object 0 changes whenever one of them is added to the world again, and with it the normal's sign.
    const Vector3 towardsOther = (thisIsObject0 ? -contact.Normal : contact.Normal).normalized();
    const float speed = Vector3::Dot(carBody->GetLinearVelocity(), towardsOther);
    if (speed > 0) {
        host.RamVehicle(PlayerIndex);
        other->CarBody().ApplyImpulse(towardsOther * (speed * carConfig.ImpactExtraMass),
                                      thisIsObject0 ? contact.LocalColPt1 : contact.LocalColPt0);
        other->ActivateUtilityBits |= ActivateUtilityBitImpact;
    }
    return true;
}

}  // namespace Brimvale
