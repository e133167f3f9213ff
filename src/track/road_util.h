#pragma once

#include <span>

#include "foundation/matrix.h"
#include "track/road_piece.h"

/// Geometric questions about a road. "WS" is the race frame and "LS" road-local coordinates (see RoadPiece).
/// These run many times a tick, and none of the queries allocates.
namespace Brimvale::RoadUtil {

/// Finds the piece that holds a distance and the fraction t along it. Off the road it returns false, with the nearer
/// end of the road.
bool DistanceToRoadPiece(std::span<const RoadPiece> pieces, float distance, int& index, float& t);
/// The point of the centre line at a distance. The road must not be empty.
Math::Vector3 CalculateRoadMedianForDistance(std::span<const RoadPiece> pieces, float distance);
/// Metres from the start line to the end of the last piece; 0 for an empty road.
float TotalDistance(std::span<const RoadPiece> pieces);
/// Sets every piece's Distance to the sum of the lengths before it.
void RecalculateDistances(std::span<RoadPiece> pieces);

/// Returns false for a piece without length.
bool CalculateRoadAxis(const RoadPiece& piece, Math::Vector3& forward, Math::Vector3& right);
/// The stored axes are the piece's right, up and forward.
Math::Matrix3x3 RoadBasisAsTransform(const RoadPiece& piece);
/// The orientation of a car that stands on the piece, facing along it.
Math::Quaternion RoadBasisAsRotation(const RoadPiece& piece);

/// Neither x nor t is clamped.
Math::Vector3 RoadLStoWS(const RoadPiece& piece, float x, float t);
Math::Vector3 CalculateRoadStartForLSX(const RoadPiece& piece, float x);
Math::Vector3 CalculateRoadEndForLSX(const RoadPiece& piece, float x);
/// The lateral x of a point, measured across the middle of the piece and not clamped.
float WSPositionToRoadLSX(const RoadPiece& piece, Math::Vector3 positionWS);
/// The road distance of a point, measured along the centre line and kept within the piece.
float WSPositionToDistanceApprox(const RoadPiece& roadPiece, Math::Vector3 pos);
/// The same, but measured along the lane at `localRoadX`, so that it has no steps in a bend.
float WSPositionToDistanceAccurate(const RoadPiece& roadPiece, Math::Vector3 pos, float localRoadX);
/// Projects onto the plane of the surface, inside the piece or not.
Math::Vector3 ProjectWSPointToRoadPiece(const RoadPiece& roadPiece, Math::Vector3 pos);
/// +1 beyond the end edge, -1 before the start edge, otherwise 0.
int CalculateAdvancementDirection(const RoadPiece& roadPiece, Math::Vector3 pos);

}  // namespace Brimvale::RoadUtil
