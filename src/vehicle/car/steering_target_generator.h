#pragma once

#include <optional>
#include <vector>

#include "track/full_road_position.h"

namespace Brimvale {

class RoadPath;
struct CarConfiguration;
struct CarState;
struct RoadPiece;

/// Picks the point that a car steers towards: on the racing line a little ahead, further at speed, pulled towards an
/// edge by a drift and pushed outwards by skid. Nobody steers by hand, so this decides every car's line.
class SteeringTargetGenerator {
public:
    /// The racing line is followed no closer than this share of the road's width to either edge.
    static constexpr float SteeringSafetyBuffer = 0.35f;

    /// The first three arguments must outlive the generator. `targetSmoothingAmount` (0..1) averages the skid over 1
    /// to 60 ticks.
    SteeringTargetGenerator(const CarConfiguration& carConfig, const std::vector<RoadPiece>& roadPieces,
                            const RoadPath& roadPath, float targetSmoothingAmount);

    void ResetLastSteeringTarget();

    /// Call once per tick. A car that is not over the road or its gravel keeps its previous target.
    FullRoadPosition GetSteeringTarget(const CarState& car, float driftLaneSelectionWeight, float skidOffset);
    /// The same without skid, and mostly at a fixed `lookahead` (m).
    FullRoadPosition GetSteeringTargetForCamera(const CarState& car, float driftLaneSelectionWeight, float lookahead);

    /// The point `aimAheadDistance` metres past `position`, in the racing line's lane blended towards
    /// `overrideAdjustToX` and then shifted by `addOffsetToX`. None when `position` is off the road and its gravel.
    std::optional<FullRoadPosition> CalculateSteeringTarget(const FullRoadPosition& position, float aimAheadDistance,
                                                            float overrideAdjustToX, float overrideAdjustToXWeight,
                                                            float addOffsetToX) const;

    /// The smoothed skid, in road widths.
    float SkidAdjustOffsetAvg() const;

private:
    float AimAheadDistanceAt(float speedMetersPerSec) const;
    std::optional<FullRoadPosition> TargetInDriftLane(const CarState& car, float aimAheadDistance,
                                                      float driftLaneSelectionWeight, float addOffsetToX) const;

    const CarConfiguration& carConfig;
    const std::vector<RoadPiece>& roadPieces;
    const RoadPath& roadPath;
    FullRoadPosition lastSteeringTarget;
    FullRoadPosition lastSteeringTargetConsideringSkid;
    std::vector<float> skidAdjustOffsetBuffer;  ///< A ring.
    std::size_t nextFreeSkidOffset = 0;
};

}  // namespace Brimvale
