/*
 * Turns a car's road position and speed into the point it steers for, and into a second such point
 * for the camera. Both requests choose a look-ahead distance and a drift lane, then meet in
 * CalculateSteeringTarget, which reads the racing line at that distance and blends in the lane.
 * The car's request also feeds a ring of recent skid offsets, whose mean shifts the target
 * sideways. Each request keeps its own last good target and returns it when the car's position
 * cannot be placed on the road.
 */
#include "vehicle/car/steering_target_generator.h"

#include <numeric>

#include "track/racing_line/path_util.h"
#include "track/racing_line/road_path.h"
#include "track/road_piece.h"
#include "track/road_util.h"
#include "vehicle/car/car_math.h"
#include "vehicle/car/car_state.h"
#include "vehicle/tuning/car_configuration.h"
#include "vehicle/tuning/drifting_and_skidding_configuration.h"

namespace Brimvale {
namespace {

namespace Util = Math::Util;

constexpr float kMaxSmoothingTicks = 60;
constexpr float kCameraLookaheadWeight = 0.7f;  ///< The rest is the car's own, which grows with speed.
constexpr float kCenterLane = 0.5f;

}  // namespace

SteeringTargetGenerator::SteeringTargetGenerator(const CarConfiguration& carConfig,
                                                 const std::vector<RoadPiece>& roadPieces, const RoadPath& roadPath,
                                                 float targetSmoothingAmount)
    : carConfig(carConfig),
      roadPieces(roadPieces),
      roadPath(roadPath),
      skidAdjustOffsetBuffer(Util::TruncateToInt(Util::Lerp(1, kMaxSmoothingTicks, targetSmoothingAmount))) {
    ResetLastSteeringTarget();
}

// Gives the camera a fallback on the road's median, so that it has a target before its first
// successful lookup.
void SteeringTargetGenerator::ResetLastSteeringTarget() {
    const float distance = carConfig.AimAheadDistance;
    int index = 0;
    float t = 0;
    RoadUtil::DistanceToRoadPiece(roadPieces, distance, index, t);
    lastSteeringTarget = {index, distance, RoadUtil::CalculateRoadMedianForDistance(roadPieces, distance)};
}

FullRoadPosition SteeringTargetGenerator::GetSteeringTarget(const CarState& car, float driftLaneSelectionWeight,
                                                            float skidOffset) {
    const auto& skidOffsetCurve = DriftingAndSkiddingConfiguration::Instance().SkidOffsetCurve;
    // The new skid replaces the oldest entry before the mean is taken below, so it already counts
    // in this tick, even if the car is off the road. The curve is read by size alone and the sign
    // put back, which makes left and right skids mirror each other.
    skidAdjustOffsetBuffer[nextFreeSkidOffset] =
        Util::LerpFixedStepArray(skidOffsetCurve, std::abs(skidOffset)) * SignOf(skidOffset);
    nextFreeSkidOffset = (nextFreeSkidOffset + 1) % skidAdjustOffsetBuffer.size();

    const float aimAhead = AimAheadDistanceAt(car.SpeedMetersPerSec);
    if (const auto target = TargetInDriftLane(car, aimAhead, driftLaneSelectionWeight, SkidAdjustOffsetAvg())) {
        lastSteeringTargetConsideringSkid = *target;
    }
    return lastSteeringTargetConsideringSkid;
}

FullRoadPosition SteeringTargetGenerator::GetSteeringTargetForCamera(const CarState& car,
                                                                     float driftLaneSelectionWeight, float lookahead) {
    // If the car's own distance is 20 m and the lookahead 50 m, the camera aims 20 + 0.7 * 30 = 41
    // m ahead. The skid ring is not touched, so camera calls leave the car's smoothing
    // undisturbed.
    const float aimAhead = Util::Lerp(AimAheadDistanceAt(car.SpeedMetersPerSec), lookahead, kCameraLookaheadWeight);
    if (const auto target = TargetInDriftLane(car, aimAhead, driftLaneSelectionWeight, 0)) lastSteeringTarget = *target;
    return lastSteeringTarget;
}

float SteeringTargetGenerator::SkidAdjustOffsetAvg() const {
    const float sum = std::accumulate(skidAdjustOffsetBuffer.begin(), skidAdjustOffsetBuffer.end(), 0.0f);
    return sum / static_cast<float>(skidAdjustOffsetBuffer.size());
}

float SteeringTargetGenerator::AimAheadDistanceAt(float speedMetersPerSec) const {
    // Nothing extra up to half the top speed, and a quarter more at the top speed.
    const float maxSpeed = carConfig.MaxSpeedMetersPerSec;
    // At 60 m/s with a top speed of 80, this is 20 / 80 * 0.5 = 0.125, an eighth further. The
    // clamp holds slow and reversing cars at the basic distance.
    const float extra = Util::Clamp01((speedMetersPerSec - 0.5f * maxSpeed) / maxSpeed * 0.5f);
    return carConfig.AimAheadDistance * (1 + extra);
}

std::optional<FullRoadPosition> SteeringTargetGenerator::TargetInDriftLane(const CarState& car, float aimAheadDistance,
                                                                           float driftLaneSelectionWeight,
                                                                           float addOffsetToX) const {
    if (Util::IsAlmostZero(driftLaneSelectionWeight)) {
        return CalculateSteeringTarget(car.Position, aimAheadDistance, kCenterLane, 0, addOffsetToX);
    }
    const auto& driftConfig = DriftingAndSkiddingConfiguration::Instance();
    // An edge amount of 0.8 gives lane 0.9 or 0.1, by the sign of the drift; above 1 the lane lies
    // beyond the road's edge.
    const float lane = kCenterLane + SignOf(driftLaneSelectionWeight) * kCenterLane * driftConfig.DriftOverEdgeAmount;
    const float weight = Util::LerpFixedStepArray(driftConfig.DriftEdgeAdjustCurve, std::abs(driftLaneSelectionWeight));
    return CalculateSteeringTarget(car.Position, aimAheadDistance, lane, weight, addOffsetToX);
}

std::optional<FullRoadPosition> SteeringTargetGenerator::CalculateSteeringTarget(const FullRoadPosition& position,
                                                                                 float aimAheadDistance,
                                                                                 float overrideAdjustToX,
                                                                                 float overrideAdjustToXWeight,
                                                                                 float addOffsetToX) const {
    const RoadPiece& piece = roadPieces[position.RoadPieceIndex];
    Math::Vector2 pathPos;
    // Only success matters here: pathPos is not read again, and the target is built from the
    // distance instead.
    if (!PathUtil::RoadPositionToRoadPathPosition(roadPath, position.RoadPieceIndex, true, piece.LeftGravelWidth,
                                                  piece.RightGravelWidth, position.Position, pathPos)) {
        return std::nullopt;
    }

    const float distance = position.Distance + aimAheadDistance;
    int index = 0;
    float t = 0;
    // The clamp comes before the blend, so drift and skid may still leave the safety buffer. A
    // racing line at 0.1 becomes 0.35; blended halfway towards lane 0.9 it is 0.625, and a skid
    // offset of 0.05 makes it 0.675.
    const float racingLane = Util::Clamp(PathUtil::CalculateRoadPathXForDistance(roadPath, distance, true, index, t),
                                         SteeringSafetyBuffer, 1 - SteeringSafetyBuffer);
    const float lane = Util::Lerp(racingLane, overrideAdjustToX, overrideAdjustToXWeight) + addOffsetToX;
    return {{index, distance, PathUtil::CalculateRoadPosition(roadPath.PathPieces(), true, index, t, lane)}};
}

}  // namespace Brimvale
