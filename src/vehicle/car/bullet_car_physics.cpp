/*
 * Sets up the car's rigid body and ray-cast wheels, and does the bookkeeping around each physics
 * step. `InitCar` assigns the `vehicle` and `carBody` pointers that the ticks, accessors and
 * handling aids work through, so it has to come first. Before a step the base class ticks, then
 * wheel contacts are copied and per-step flags cleared; the hook after the step looks for a car
 * that has left the track.
 */
#include "vehicle/car/bullet_car_physics.h"

#include <algorithm>

#include "foundation/geometry.h"
#include "track/road_piece.h"
#include "vehicle/physics.h"
#include "vehicle/rigid_body.h"
#include "vehicle/rv_physical_config.h"
#include "vehicle/tuning/drifting_and_skidding_configuration.h"
#include "vehicle/vehicle.h"

namespace Brimvale {

using Math::Vector3;

namespace {

/// Below the road, in fact: that is what keeps an arcade car on its wheels.
constexpr Vector3 kCenterOfMassOffsetCS = BattleCarPhysics::CarAxisUp * -1.5f;
constexpr float kAxleOffsetPerChassisLength = 0.36f;
constexpr float kChassisMargin = 0.08f;   ///< m
constexpr float kAngularDamping = 0.99f;  ///< Share of the spin lost in a second.

// Holds both car groups, so a car that skips the road still meets other cars, whichever group they
// are in at the moment.
constexpr CollisionTypes kMaskWithoutRoad =
    CollisionTypes::Car | CollisionTypes::CarNoTrackCollision | CollisionTypes::Wall | CollisionTypes::Collectible;

// The wheels must follow the order of the `WheelIndex` constants (BL, BR, FR, FL), by which
// `InitCar` looks them up. A chassis 2 m wide and 4 m long gets wheels at x = ±1 and z = ±1.44.
RVPhysicalConfig DescribeVehicle(const CarConfiguration& config) {
    const Vector3 size = config.ChassisDimensionsCS;
    const float halfTrack = size.x / 2;
    const float axle = size.z * kAxleOffsetPerChassisLength;
    return {
        .CenterOfMassOffsetCS = kCenterOfMassOffsetCS,
        .ChassisDimensionsCS = size,
        .ChassisMass = config.Mass,
        .MaxSuspTravelPctg = 0.5f,
        .NumWheels = BattleCarPhysics::NumWheels,
        .RollInfluence = 2,
        .SuspStiffnessFront = 300,
        .SuspStiffnessRear = 300,
        .SuspCompressionDamping = 4,
        .SuspRelaxationDamping = 4,
        .SuspRestLength = BulletCarPhysics::SuspensionRestLength,
        .TireFriction = config.TireFriction,
        .WheelOffsetsCS = {{-halfTrack, size.y, -axle},
                           {halfTrack, size.y, -axle},
                           {halfTrack, size.y, axle},
                           {-halfTrack, size.y, axle}},
        .WheelRadius = BulletCarPhysics::WheelRadius,
    };
}

// Shrinks just the part beyond the threshold and keeps the sign, so the result does not jump
// there: -3 with threshold 1 and factor 0.2 gives -(1 + 2 * 0.2) = -1.4.
float DampenAbove(float value, float threshold, float factor) {
    const float excess = std::abs(value) - threshold;
    return excess > 0 ? std::copysign(threshold + excess * factor, value) : value;
}

}  // namespace

BulletCarPhysics::BulletCarPhysics(ICarHost& host, bool isPlayer, const IBattleInput& input, IPhysics& physics,
                                   const CarConfiguration& carConfig, const std::vector<RoadPiece>& roadPieces,
                                   RoadPath& roadPath, SteeringTargetGenerator& targetGenerator,
                                   Brimvale::Transmission transmission, const BattleCarLevelUpState& levelUpState,
                                   int playerIndex)
    : BattleCarPhysics(host, physics, carConfig, DriftingAndSkiddingConfiguration::Instance(), roadPieces, roadPath,
                       targetGenerator, levelUpState, playerIndex),
      Transmission(std::move(transmission)),
      isPlayer(isPlayer),
      input(input) {
    // Reads the member, because the parameter `transmission` has been moved from by now.
    RedlineRPM = Transmission.RedlineRPM;
}

void BulletCarPhysics::InitCar() {
    const RVPhysicalConfig description = DescribeVehicle(carConfig);
    const auto& wheels = description.WheelOffsetsCS;
    // With the wheels 2 m apart across and 2.88 m apart lengthwise, this is about 0.69.
    carDimRatio = (wheels[WheelIndexBR] - wheels[WheelIndexBL]).magnitude() /
                  (wheels[WheelIndexFL] - wheels[WheelIndexBL]).magnitude();

    // Registers two pairs of group and mask, with the road and without;
    // `UpdateCollisionOptimization` later switches between them.
    vehicle = &physics.CreateVehicle(CarGameTransform(), -CarAxisUp, -CarAxisRight, description, kChassisMargin,
                                     CollisionTypes::Car, CollisionTypes::CarNoTrackCollision,
                                     kMaskWithoutRoad | CollisionTypes::Road, kMaskWithoutRoad);
    carBody = &vehicle->GetChassisBody();
    carBody->SetDamping(0, kAngularDamping);
    // Bullet stops simulating a body that has rested for a while, and a force alone does not wake
    // it, so a waiting car could fail to pull away.
    carBody->SetSleepingEnabled(false);
    carBody->SetCollisionFlags(BrimvaleCollisionFlags::CustomMaterialCallback);
}

void BulletCarPhysics::CleanUp() {
    physics.CleanUp();
}

void BulletCarPhysics::PhysicsPreTickCallback(float deltaTimeSecs) {
    BattleCarPhysics::PhysicsPreTickCallback(deltaTimeSecs);
    std::ranges::copy(vehicle->GetWheelContactPoints(), WheelContactPoints.begin());
    // Cleared after the base tick, so that tick can still read what the last step's contacts set;
    // `HandleRoadContact` sets it anew.
    IsCollidingWithRoad = false;
    ReportWallGrinding();
    CarWasReset = false;
}

void BulletCarPhysics::PhysicsPostTickCallback(float deltaTimeSecs) {
    BattleCarPhysics::PhysicsPostTickCallback(deltaTimeSecs);
    DetectOutsideOfTrackBoundary(deltaTimeSecs);
}

void BulletCarPhysics::ReportWallGrinding() {
    // Comparing with the last tick raises each event once per touch, not in every tick of it.
    if (IsGrindingWall() == prevIsGrindingWall) return;
    prevIsGrindingWall = IsGrindingWall();
    if (!IsGrindingWall()) {
        TouchingWallEnd();
        return;
    }
    TouchingWallStart(PlayerIndex);
    DriftBoostAccumatedValueNormalized = 0;
    currentDriftDuration = 0;
    RequiresDriftReset = true;
}

void BulletCarPhysics::Push(Vector3 impulse) {
    // The zero offset puts the impulse at the centre of mass, so it adds no spin. Callers that
    // want a change of speed multiply it by the mass.
    carBody->ApplyImpulse(impulse, Vector3::zero);
}

void BulletCarPhysics::SetAndReport(bool& flag, bool value, Engine::Event<int>& started, Engine::Event<int>& ended) {
    if (flag == value) return;
    // Set before the event goes out, so that a handler reading the flag sees the new state.
    flag = value;
    (value ? started : ended)(PlayerIndex);
}

bool BulletCarPhysics::IsCarUpsideDown() const {
    // Measured against the road's own up, so a banked piece does not count as a flip; the tilt
    // must exceed 90 degrees.
    return Vector3::Dot(CarUp(), CurrentRoadPiece().Up) < 0;
}

float BulletCarPhysics::GetTireFriction() const {
    return vehicle->GetTireFriction();
}

void BulletCarPhysics::SetTireFriction(float friction) {
    vehicle->SetTireFriction(friction);
}

std::span<const float> BulletCarPhysics::GetWheelSteeringAngles() const {
    return vehicle->GetWheelSteeringAngles();
}

std::span<const float> BulletCarPhysics::GetWheelRotations() const {
    return vehicle->GetWheelRotations();
}

std::span<const float> BulletCarPhysics::GetWheelSuspensionLengths() const {
    return vehicle->GetWheelSuspensionLengths();
}

void BulletCarPhysics::UpdateCarDownForce() {
    const float force = carConfig.Mass * carConfig.DownforceCurve(car.SpeedMetersPerSec / CarMaxSpeedMetersPerSec());
    carBody->ApplyForce(-CarUp() * force, CarOrientation() * kCenterOfMassOffsetCS);
}

// Works per call rather than per second, and on each axis by itself: 6 rad/s becomes 1 + 5 * 0.2 =
// 2, and 1.2 after another call.
void BulletCarPhysics::DampenCarSpinning() {
    constexpr float kFreeSpin = 1;  // rad/s
    constexpr float kKeptShare = 0.2f;
    const auto dampen = [](float spin) { return DampenAbove(spin, kFreeSpin, kKeptShare); };
    const Vector3 spin = carBody->GetAngularVelocity();
    carBody->SetAngularVelocity({dampen(spin.x), dampen(spin.y), dampen(spin.z)});
}

void BulletCarPhysics::ForceCarToRoadSurface(float deltaTimeSecs) {
    constexpr float kClearance = 0.25f;  // m
    const Math::Quad3D& quad = CurrentRoadPiece().Bounds;
    Vector3 position = CarPosition();
    Vector3 velocity = carBody->GetLinearVelocity();
    // Twice this tick's travel along the road's up, negative while falling. At 30 m/s and 1/60 s
    // it is -1: a car up to 1 m below the surface counts as having just dropped through and is
    // lifted, while a deeper one is left alone.
    const float deepestReach = 2 * Vector3::Dot(velocity * deltaTimeSecs, CurrentRoadPiece().Up);
    if (deepestReach > 0 || !Math::Util::PointOverQuad(quad, position)) return;

    // Both halves share the p1-p3 diagonal and are wound alike, so their normals face the same
    // side. `position` carries over, so on a flat piece the second half does not repeat the lift.
    for (const auto& [a, b, c] : {std::array{quad.p0, quad.p3, quad.p1}, std::array{quad.p2, quad.p1, quad.p3}}) {
        const float height = Math::Util::PointTriangleDistanceCCW(position, a, b, c);
        if (height < deepestReach || height >= kClearance) continue;
        const Vector3 normal = Math::Util::TriangleNormalCCW(a, b, c);
        position += normal * (kClearance - height);
        velocity -= normal * Vector3::Dot(velocity, normal);
    }
    carBody->SetWorldPosition(position);
    carBody->SetLinearVelocity(velocity);
}

}  // namespace Brimvale
