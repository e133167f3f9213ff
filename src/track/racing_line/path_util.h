#pragma once

#include <span>

#include "foundation/shapes.h"
#include "track/racing_line/road_path.h"

/// Questions about the racing line. Path piece i spans from its own edge (t = 0) to the edge of piece i + 1 (t = 1);
/// with `loop` set the last piece spans to the first, and otherwise it has no extent. Nothing here allocates.
namespace Brimvale::PathUtil {

/// The edge of a path piece through which a segment leaves.
enum class IntersectionResult { None, Front, Back, Left, Right };

/// The index wraps into the lap but t does not: beyond the lap t is 1.
void DistanceToRoadPath(const RoadPath& pathCollection, float distance, int& index, float& t);

/// The lane of the racing line at a distance.
float CalculateRoadPathXForDistance(const RoadPath& pathCollection, float distance, bool loop, int& index, float& t);
float CalculateRoadPathXForDistance(const RoadPath& pathCollection, float distance, bool loop);

/// The point of lane x, in the path plane.
Math::Vector2 CalculateRoadPathPosition(std::span<const PathPiece> path, bool loop, int index, float t, float x);
/// The point of lane x, in the race frame.
Math::Vector3 CalculateRoadPosition(std::span<const PathPiece> path, bool loop, int index, float t, float x);

/// The racing line's own point at a distance, in the path plane.
Math::Vector2 CalculateRoadPathPositionForDistance(const RoadPath& pathCollection, float distance, bool loop,
                                                   int& index, float& t);
Math::Vector2 CalculateRoadPathPositionForDistance(const RoadPath& pathCollection, float distance, bool loop);
/// The racing line's own point at a distance, in the race frame.
Math::Vector3 CalculateRoadPositionForDistance(const RoadPath& pathCollection, float distance, bool loop, int& index,
                                               float& t);
Math::Vector3 CalculateRoadPositionForDistance(const RoadPath& pathCollection, float distance, bool loop);

/// Carries a point over a road piece into the path plane. With `withExtensionForGravel`, a point over the gravel maps
/// to the nearer edge. Elsewhere the result is false and `pathPos` is extrapolated, or zero on the last piece.
bool RoadPositionToRoadPathPosition(const RoadPath& pathCollection, int roadPieceIndex, bool withExtensionForGravel,
                                    float leftGravelWidth, float rightGravelWidth, Math::Vector3 roadPos,
                                    Math::Vector2& pathPos);

/// Which edge of one piece the path-plane segment leaves by, or passes within `radius` of while heading out.
IntersectionResult IntersectRoadPath(std::span<const PathPiece> path, int index, const Math::Line& line, float radius);
/// Follows the segment from piece to piece until it leaves the road sideways. If it never does, both indexes are -1.
bool IntersectRoadPath(std::span<const PathPiece> path, int startingIndex, const Math::Line& line, float radius,
                       int& intersectionRoadPieceIndex, int& intersectionPathIndex);

/// The (x, t) of a point in a quad whose corners are start-left, start-right, end-right and end-left.
Math::Vector2 PathWSToPathLS(const Math::Quad& pathBounds, Math::Vector2 posPathWS);

}  // namespace Brimvale::PathUtil
