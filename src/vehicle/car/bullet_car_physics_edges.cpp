// Walls and gravel. The physics world has no walls: the car keeps itself inside those of the road model.

#include "services/level_up/battle_car_level_up_state.h"
#include "vehicle/car/bullet_car_physics.h"
#include "vehicle/car/car_math.h"
#include "vehicle/rigid_body.h"

namespace Brimvale {

using Math::Quaternion;
using Math::Vector3;

namespace {

// The side signs multiply the road's right to give the direction from the track out to that wall.
constexpr float kLeft = -1;
constexpr float kRight = 1;

constexpr float kWallHeight = 7;            ///< m; a car can fly over it.
constexpr float kWallHalfThickness = 0.5f;  ///< m
constexpr float kWallPushOutMultiplier = 1.02f;
constexpr float kWallBounceVelocityReductionMultiplier = 1.02f;
constexpr float kWallTurnBackToTrackTorqueThresholdDot = 0.707f;  ///< The nose points 45° into the wall.
constexpr float kWallTurnBackToTrackTorqueForce = 3.5f;           ///< N·m·s per kilogram.
constexpr float kGrindingWallClearDelay = 0.2f;                   ///< s
constexpr float kWallBounceBackDuration = 0.15f;                  ///< s
constexpr float kBounceBackFromWallPathDeviationAmount = 0.2f;    ///< In the units of skid.

constexpr float kWallGrindDecelerateForceAmount = 1000;           ///< N·s per tick, whatever the mass.
constexpr float kWallGrindDecelerateForceAffectsAboveSpeed = 40;  ///< m/s
constexpr float kGravelDecelerateForceAmount = 700;               ///< N·s per tick, whatever the mass.
constexpr float kGravelDecelerateForceAffectsAboveSpeed = 20;     ///< m/s
constexpr float kGravelWheelieMultiplier = 5;
constexpr float kOutsideOfTrackClearDelay = 0.05f;  ///< s

}  // namespace

void BulletCarPhysics::UpdateTrackEdgeCollisions(float deltaTimeSecs) {
    const float roadWidth = (roadRightSide.Edge - roadLeftSide.Edge).magnitude();
    // 0 is the left edge and 1 the right, so 2.5 m in from the left edge of a 10 m road gives
    // 0.25. A road without width keeps the last value.
    if (roadWidth > 0) NormalizedX = Vector3::Dot(roadRight, car.Position.Position - roadLeftSide.Edge) / roadWidth;

    // Both walls are handled before the results are joined; a short-circuiting || around the calls
    // would leave the right wall unresolved whenever the left one is touched.
    const bool touchesLeftWall = HandleWallCollisionCheck(roadLeftSide, kLeft);
    const bool touchesRightWall = HandleWallCollisionCheck(roadRightSide, kRight);
    if (touchesLeftWall || touchesRightWall) {
        grindingWallCounter = kGrindingWallClearDelay;
    } else {
        CountDown(grindingWallCounter, deltaTimeSecs);
    }

    CountDown(wallBounceBackCounter, deltaTimeSecs);
    if (wallBounceBackCounter == 0) wallBounceBackValue = 0;

    // The product is positive when skid and position lean to the same side: a skid of 0.3 at 0.9
    // across the road gives 0.12.
    const bool skidsTowardsNearerEdge = SkiddingValue * (NormalizedX - 0.5f) > 0;
    if (IsGrindingWall() && skidsTowardsNearerEdge) ResetSkidding();

    UpdateOutsideOfTrack(deltaTimeSecs);
}

void BulletCarPhysics::UpdateOutsideOfTrack(float deltaTimeSecs) {
    const bool isLeft = NormalizedX < 0;
    if (!isLeft && NormalizedX <= 1) {
        CountDown(outsideOfTrackCounter, deltaTimeSecs);
        return;
    }
    outsideOfTrackCounter = kOutsideOfTrackClearDelay;
    // Gravel widths are shares of the road's width, as NormalizedX is: with 0.5 on the left, -0.3
    // is on gravel and -0.6 is past it. The early return above leaves this flag as it was.
    outsideOfTrackOnSideWithGravel =
        isLeft ? NormalizedX > -roadLeftSide.GravelWidth : NormalizedX < 1 + roadRightSide.GravelWidth;
}

bool BulletCarPhysics::HandleWallCollisionCheck(const RoadSide& side, float sideSign) {
    if (!side.HasWall) return false;
    const float boundingRadius = (carConfig.ColliderDimensions / 2).magnitude();
    // Half the collider's diagonal is never less than the contact radius, so this cheaper test
    // rejects no car that the exact one below would catch.
    if (!IsGrindingWall() && !CalcWallPenetrationResolveVectorForVehicle(boundingRadius, side.WallPos, sideSign)) {
        return false;
    }
    const auto resolve = CalcWallPenetrationResolveVectorForVehicle(WallContactRadius(), side.WallPos, sideSign);
    if (!resolve) return false;

    BounceOffWall(*resolve, sideSign);
    wallBounceBackCounter = kWallBounceBackDuration;
    wallBounceBackValue = -kBounceBackFromWallPathDeviationAmount * sideSign;
    WallCollision(side.WallPos);
    return true;
}

float BulletCarPhysics::WallContactRadius() const {
    // How far the car reaches sideways as it is drawn, with its tail swung out. The collider's x is its length.
    const float yaw = Quaternion::FromToRotation(roadForward, CarForward()).EulerAngles().z;
    const float drawnYaw = yaw - DriftAngle * std::abs(drift.VisualFactor - SkiddingValue);
    const Vector3 half = carConfig.ColliderDimensions / 2;
    // Half the width of the turned rectangle, measured across the road: a half length of 2 and a
    // half width of 1 reach 1 when straight, about 1.87 at 30° and 2 when fully sideways.
    return std::abs(half.x * Math::Util::Sin(drawnYaw)) + std::abs(half.z * Math::Util::Cos(drawnYaw));
}

std::optional<Vector3> BulletCarPhysics::CalcWallPenetrationResolveVectorForVehicle(float radius, Vector3 wallPos,
                                                                                    float sideSign) const {
    // The wall is a post level with the car, and the car an upright cylinder.
    const Vector3 fromWall = car.Position.Position - wallPos;
    const float height = Vector3::Dot(fromWall, roadUp);
    if (height > radius + kWallHeight || height < -radius) return std::nullopt;

    const Vector3 offset = fromWall - roadUp * height;
    const float distance = offset.magnitude();
    const float clearance = radius + kWallHalfThickness;
    if (distance > clearance) return std::nullopt;
    // On the post's own axis there is no direction to normalise, so the road's right stands in,
    // signed to lead back to the track.
    if (distance == 0) return roadRight * (-sideSign * clearance * kWallPushOutMultiplier);

    const bool isBeyondWall = SignOf(Vector3::Dot(offset, roadRight)) == sideSign;
    // With a clearance of 2, a car 0.5 m short of the wall moves 1.53 m back, and one 0.5 m beyond
    // it moves 2.55 m back through it. The extra 2% leaves both just out of contact.
    const float push = isBeyondWall ? -(clearance + distance) : clearance - distance;
    return offset / distance * (push * kWallPushOutMultiplier);
}

void BulletCarPhysics::BounceOffWall(Vector3 resolve, float sideSign) {
    carBody->SetWorldPosition(CarPosition() + resolve);

    // A car exactly at the clearance counts as touching but has a zero vector, which gives no
    // direction to bounce in.
    if (resolve.sqrMagnitude() > 0) {
        const Vector3 intoWall = -resolve.normalized();
        const float speed = Vector3::Dot(carBody->GetLinearVelocity(), intoWall);
        // Only motion into the wall is countered, so a car already leaving keeps its speed.
        // Hitting at 10 m/s turns into 0.2 m/s away from the wall.
        if (speed > 0) Push(-intoWall * (speed * kWallBounceVelocityReductionMultiplier * carConfig.Mass));
    }
    if (Vector3::Dot(CarForward(), roadRight * sideSign) >= kWallTurnBackToTrackTorqueThresholdDot) {
        carBody->ApplyTorqueImpulse(CarUp() * (-sideSign * kWallTurnBackToTrackTorqueForce * carConfig.Mass));
    }
}

void BulletCarPhysics::ApplyGravelAndWallSlowdowns(float /*deltaTimeSecs*/) {
    // Wall drag replaces gravel drag rather than adding to it, but a car grinding at 40 m/s or
    // less can still get the gravel's.
    if (IsGrindingWall() && car.SpeedMetersPerSec > kWallGrindDecelerateForceAffectsAboveSpeed) {
        Push(-CarForward() * kWallGrindDecelerateForceAmount);
    } else if (IsOnGravel() && car.SpeedMetersPerSec > kGravelDecelerateForceAffectsAboveSpeed) {
        const float drag = kGravelDecelerateForceAmount * carConfig.GravelDecelerateForceAmountMultiplier *
                           levelUpState.OffroadForceMultiplier;
        // With both multipliers at 1, a 1400 kg car loses 0.5 m/s per tick, or 2.5 m/s in a
        // wheelie.
        Push(-CarForward() * (IsInWheelieMode ? drag * kGravelWheelieMultiplier : drag));
    }
}

}  // namespace Brimvale
