/*
 * Runs a car's physics tick and keeps its place on the road. Before a step, the pre-tick callback
 * finds the road piece under the chassis, rebuilds the road's edges and axes there, and calls the
 * derived class's hooks in a fixed order. `car.Position` ties this together: it is recomputed from
 * the chassis before and after a step, or written directly by a reset, and the edges, curvature
 * and steering target follow from it. The tick uses `carBody` unchecked, so the chassis must exist
 * before the world is stepped.
 */
#include "vehicle/car/battle_car_physics.h"

#include "track/racing_line/path_util.h"
#include "track/road_piece.h"
#include "track/road_util.h"
#include "vehicle/car/steering_target_generator.h"
#include "vehicle/physics.h"
#include "vehicle/rigid_body.h"

namespace Brimvale {

using Math::Vector3;

namespace {

constexpr float kPlacementHeight = 0.75f;  ///< m above the road; the springs lift the car from there.
constexpr float kCameraLookahead = 20;     ///< m
constexpr int kLocalPlayerIndex = 0;       ///< The racer that the camera follows.

}  // namespace

BattleCarPhysics::BattleCarPhysics(ICarHost& host, IPhysics& physics, const CarConfiguration& carConfig,
                                   const DriftingAndSkiddingConfiguration& driftConfig,
                                   const std::vector<RoadPiece>& roadPieces, RoadPath& roadPath,
                                   SteeringTargetGenerator& targetGenerator, const BattleCarLevelUpState& levelUpState,
                                   int playerIndex)
    : PlayerIndex(playerIndex),
      host(host),
      physics(physics),
      carConfig(carConfig),
      driftConfig(driftConfig),
      roadPieces(roadPieces),
      levelUpState(levelUpState),
      roadPath(roadPath),
      targetGenerator(targetGenerator) {
    // The callbacks capture `this` and end in virtual functions, some of them pure here, so the
    // world must not step until the derived constructor has finished.
    physics.RegisterPreTickCallback([this](float deltaTimeSecs) { PhysicsPreTickCallback(deltaTimeSecs); });
    physics.RegisterContactAddedCallback([this](ContactPoint& contact) { ContactAddedCallback(contact); });
    physics.RegisterPostTickCallback([this](float deltaTimeSecs) { PhysicsPostTickCallback(deltaTimeSecs); });
}

void BattleCarPhysics::PhysicsPreTickCallback(float deltaTimeSecs) {
    UpdateCollisionOptimization(deltaTimeSecs);
    // This erases any force applied between steps, so whatever else pushes a car must use impulses.
    carBody->ClearForces();
    carBody->ApplyGravity();

    // The piece is still the one found after the previous step. If `UpdateCarPosition` below moves
    // on to another, its surface and trick flag count from the next tick.
    CurrentTrackSurface = CurrentRoadPiece().TrackSurface;
    allowTrick = CurrentRoadPiece().AllowTrick;
    UpdateFlippedOnRoofResetCounter(deltaTimeSecs);
    UpdateSuspensionAdjustments(deltaTimeSecs);
    UpdateCarPosition();

    UpdateCarAcceleration(deltaTimeSecs);
    UpdateCarDrifting(deltaTimeSecs);
    UpdateRoadWallInfo();
    // Has to come before `UpdateSteeringTarget`, whose skid takes its size and side from the
    // curvature found here.
    UpdateRoadCurvatureInfoForDrifting();
    UpdateSteeringTarget(deltaTimeSecs);
    UpdateCarSteering(deltaTimeSecs);

    UpdateTrackEdgeCollisions(deltaTimeSecs);
    ApplyGravelAndWallSlowdowns(deltaTimeSecs);
    HandleAfterDriftBoost(deltaTimeSecs);
}

void BattleCarPhysics::PhysicsPostTickCallback(float /*deltaTimeSecs*/) {
    // The step has just moved the chassis; without this, code that runs between ticks would see
    // the road position from before it.
    UpdateCarPosition();
}

Vector3 BattleCarPhysics::CarPosition() const {
    return carBody->GetWorldPosition();
}

Math::Quaternion BattleCarPhysics::CarOrientation() const {
    return carBody->GetOrientation();
}

Vector3 BattleCarPhysics::CarForward() const {
    return carBody->GetWorldTransform().forward();
}

Vector3 BattleCarPhysics::CarRight() const {
    return carBody->GetWorldTransform().right();
}

Vector3 BattleCarPhysics::CarUp() const {
    return carBody->GetWorldTransform().up();
}

float BattleCarPhysics::CarLinearVelocity() const {
    return carBody->GetLinearVelocity().magnitude();
}

Math::Matrix3x4 BattleCarPhysics::CarGameTransform() const {
    return {Math::Matrix3x3::FromRotation(RoadUtil::RoadBasisAsRotation(CurrentRoadPiece())), car.Position.Position};
}

const RoadPiece& BattleCarPhysics::CurrentRoadPiece() const {
    return roadPieces[car.Position.RoadPieceIndex];
}

// Projects the offset from the left edge onto the road's normal, so the distance across the road
// drops out: a car 3 m in from the edge and 0.5 m up gives 0.5. Needs `UpdateRoadWallInfo` to have
// run.
float BattleCarPhysics::CalcApproxVehicleHeightOnRoad() const {
    return Vector3::Dot(car.Position.Position - roadLeftSide.Edge, roadUp);
}

void BattleCarPhysics::SetCarPhysicsPosition(Vector3 position, Math::Quaternion rotation) {
    SetCarPhysicsPosition({Math::Matrix3x3::FromRotation(rotation), position});
}

void BattleCarPhysics::SetCarPhysicsPosition(const Math::Matrix3x4& transform) {
    carBody->SetWorldTransform(transform);
}

void BattleCarPhysics::ResetCarPosition(Math::Vector2 position, bool useOptimalPath) {
    const float distance = position.y;
    int index = 0;
    float t = 0;
    RoadUtil::DistanceToRoadPiece(roadPieces, distance, index, t);
    const RoadPiece& piece = roadPieces[index];

    const Vector3 onRoad =
        useOptimalPath
            ? RoadUtil::RoadLStoWS(piece, PathUtil::CalculateRoadPathXForDistance(roadPath, distance, true), t)
            : RoadUtil::CalculateRoadMedianForDistance(roadPieces, distance);
    const Vector3 right = RoadUtil::RoadBasisAsTransform(piece).right();
    // With position {2, 150} the point is 2 m right of the chosen line, 150 m along the road and
    // 0.75 m up. It must be set before the sample below, which copies it.
    car.Position = {index, distance, onRoad + WorldConfig.Up * kPlacementHeight + right * position.x};

    AddInterpolationSample(false);
    car.SpeedMetersPerSec = 0;
    car.SuspensionLengths = {};
    targetGenerator.ResetLastSteeringTarget();
}

void BattleCarPhysics::ResetSteeringTarget() {
    int index = 0;
    float t = 0;
    RoadUtil::DistanceToRoadPiece(roadPieces, CarDistance(), index, t);
    // A lane (0..1) serves as an offset in metres. That is harmless: the next tick returns the point to the chassis.
    ResetCarPosition({RoadUtil::WSPositionToRoadLSX(roadPieces[index], CarPosition()), CarDistance()}, true);
}

void BattleCarPhysics::UpdateCarPosition() {
    const Vector3 position = CarPosition();
    const int pieceCount = static_cast<int>(roadPieces.size());
    // Leaving the last of 200 pieces forwards gives 200, which becomes piece 0 with a lap added;
    // backing out of piece 0 gives -1, which becomes 199 with a lap removed. Driving to and fro
    // over the line thus gains no laps.
    int index = CarRoadPieceIndex() + RoadUtil::CalculateAdvancementDirection(CurrentRoadPiece(), position);
    if (index >= pieceCount) {
        ++car.LapsCompleted;
        index = 0;
    } else if (index < 0) {
        --car.LapsCompleted;
        index = pieceCount - 1;
    }
    car.Position = {index, RoadUtil::WSPositionToDistanceAccurate(roadPieces[index], position, NormalizedX), position};
    AddInterpolationSample(true);
}

void BattleCarPhysics::AddInterpolationSample(bool interpolate) {
    // A reset may come before `InitCar`, when there is no chassis to ask.
    const Math::Quaternion rotation = carBody ? CarOrientation() : Math::Quaternion::Identity;
    InterpolatedValues.AddSample({car.Position.Position, rotation, DriftingVisualFactor(), SkiddingValue}, interpolate);
}

void BattleCarPhysics::BeginFlippedOnRoofResetCounter() {
    // Further calls do not restart a countdown that is already running.
    if (onRoofCounter == 0) onRoofCounter = MaxFlippedOnRoofTimeBeforeReset;
}

void BattleCarPhysics::UpdateFlippedOnRoofResetCounter(float deltaTimeSecs) {
    if (onRoofCounter <= 0) return;
    onRoofCounter -= deltaTimeSecs;
    // Expiry is tested first, so a car that rights itself in that very tick is still reset. On an
    // earlier tick it cancels the countdown, and the next one starts from the full time.
    if (onRoofCounter <= 0) {
        ResetCarToRoadSurface(true);
    } else if (!IsCarUpsideDown()) {
        onRoofCounter = 0;
    }
}

void BattleCarPhysics::UpdateRoadWallInfo() {
    const RoadPiece& piece = CurrentRoadPiece();
    int index = 0;
    float t = 0;
    // The index comes from the path but picks from `roadPieces`, so the two must be divided alike.
    PathUtil::DistanceToRoadPath(roadPath, CarDistance(), index, t);

    const auto describeSide = [&](float edgeX, float outwards, float gravelWidth, bool hasWall, WallDirection wall) {
        const Vector3 edge = RoadUtil::RoadLStoWS(roadPieces[index], edgeX, t);
        const Vector3 gravelEdge = RoadUtil::RoadLStoWS(roadPieces[index], edgeX + outwards * gravelWidth, t);
        // A blend of 0 puts the wall at the road's edge, 1 at the far side of the gravel. With
        // gravel 0.3 road widths wide on the left, 0.5 puts it halfway to lane -0.3.
        const float blend =
            RoadDirectionCalculator::CalculateWallOffset(wall, 1, piece.NormalizedDistanceWithinTrackPiece);
        return RoadSide{edge, Vector3::Lerp(edge, gravelEdge, blend), hasWall, gravelWidth};
    };
    roadLeftSide = describeSide(0, -1, piece.LeftGravelWidth, piece.HasLeftWall, piece.LeftWallDirection);
    roadRightSide = describeSide(1, 1, piece.RightGravelWidth, piece.HasRightWall, piece.RightWallDirection);

    roadUp = piece.Up;
    // Edges that coincide give no direction to normalise, so the previous right and forward axes
    // stay.
    if (roadLeftSide.Edge == roadRightSide.Edge) return;
    roadRight = (roadRightSide.Edge - roadLeftSide.Edge).normalized();
    // Right (1, 0, 0) crossed with up (0, 1, 0) gives forward (0, 0, 1); swapping the operands
    // would point it backwards.
    roadForward = Vector3::Cross(roadRight, roadUp).normalized();
}

void BattleCarPhysics::UpdateSteeringTarget(float deltaTimeSecs) {
    UpdateSteeringSkidding(deltaTimeSecs);
    SteeringTargetWithSkid =
        targetGenerator.GetSteeringTarget(car, DriftingLaneSelection, SkiddingValue + wallBounceBackValue).Position;
    // The camera follows the local racer alone, and the target is half the cost of a car's steering.
    if (PlayerIndex != kLocalPlayerIndex) return;
    SteeringTargetWithoutSkidForCamera =
        targetGenerator.GetSteeringTargetForCamera(car, DriftingLaneSelection, kCameraLookahead).Position;
}

}  // namespace Brimvale
