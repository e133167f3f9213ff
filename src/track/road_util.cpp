/*
 * Converts between points in the world, distances along a road and positions on one piece. A road
 * is a run of pieces that each store the distance at which they start. RecalculateDistances writes
 * those starts, and the search in DistanceToRoadPiece needs them in ascending order. The other
 * functions work from a piece's centre line and up vector, or from the four corners of its Bounds.
 */
#include "track/road_util.h"

#include "foundation/geometry.h"

namespace Brimvale::RoadUtil {

using Math::Vector3;
namespace Util = Math::Util;

bool DistanceToRoadPiece(std::span<const RoadPiece> pieces, float distance, int& index, float& t) {
    index = 0;
    t = 0.0f;
    if (pieces.empty()) return false;

    // Binary search in which `high` is exclusive. It ends when one piece is left, so a distance
    // off the road settles on the first or last piece. With three pieces of 10 m and a distance of
    // 25, piece 1 lies 15 behind, then piece 2 matches with t = 0.5.
    std::size_t low = 0;
    std::size_t high = pieces.size();
    std::size_t middle = high / 2;
    while (low + 1 < high) {
        const float beyondStart = distance - pieces[middle].Distance;
        if (beyondStart > pieces[middle].Length()) {
            low = middle;
        } else if (beyondStart < 0.0f) {
            high = middle;
        } else {
            break;
        }
        middle = (low + high) / 2;
    }
    const float fraction = (distance - pieces[middle].Distance) / pieces[middle].Length();
    index = static_cast<int>(middle);
    t = Util::Clamp01(fraction);
    return fraction >= 0.0f && fraction <= 1.0f;
}

Vector3 CalculateRoadMedianForDistance(std::span<const RoadPiece> pieces, float distance) {
    int index = 0;
    float t = 0.0f;
    DistanceToRoadPiece(pieces, distance, index, t);
    const Math::Line3D& axis = pieces[index].Road;
    return Vector3::Lerp(axis.start, axis.end, t);
}

float TotalDistance(std::span<const RoadPiece> pieces) {
    return pieces.empty() ? 0.0f : pieces.back().Distance + pieces.back().Length();
}

void RecalculateDistances(std::span<RoadPiece> pieces) {
    float distance = 0.0f;
    for (RoadPiece& piece : pieces) {
        piece.Distance = distance;
        distance += piece.Length();
    }
}

bool CalculateRoadAxis(const RoadPiece& piece, Vector3& forward, Vector3& right) {
    const Vector3 axis = piece.Road.end - piece.Road.start;
    const bool hasLength = axis.sqrMagnitude() > 0.0f;
    forward = hasLength ? axis.normalized() : Vector3::forward;
    // The order of the operands matters: up (0, 1, 0) cross forward (0, 0, 1) gives right (1, 0,
    // 0).
    right = Vector3::Cross(piece.Up, forward).normalized();
    return hasLength;
}

Math::Matrix3x3 RoadBasisAsTransform(const RoadPiece& piece) {
    Vector3 forward;
    Vector3 right;
    CalculateRoadAxis(piece, forward, right);
    return Math::Matrix3x3::FromBasis(right, piece.Up, forward);
}

Math::Quaternion RoadBasisAsRotation(const RoadPiece& piece) {
    return Math::Quaternion::FromBasis(RoadBasisAsTransform(piece));
}

Vector3 RoadLStoWS(const RoadPiece& piece, float x, float t) {
    const auto& [p0, p1, p2, p3] = piece.Bounds;
    // t runs from the start edge p0-p1 to the end edge p3-p2, and x from left to right, so x = 1
    // with t = 1 is p2.
    return Vector3::Lerp(Vector3::Lerp(p0, p3, t), Vector3::Lerp(p1, p2, t), x);
}

Vector3 CalculateRoadStartForLSX(const RoadPiece& piece, float x) {
    return Vector3::Lerp(piece.Bounds.p0, piece.Bounds.p1, x);
}

Vector3 CalculateRoadEndForLSX(const RoadPiece& piece, float x) {
    return Vector3::Lerp(piece.Bounds.p3, piece.Bounds.p2, x);
}

float WSPositionToRoadLSX(const RoadPiece& piece, Vector3 positionWS) {
    const auto& [p0, p1, p2, p3] = piece.Bounds;
    const Vector3 left = (p0 + p3) * 0.5f;
    const Vector3 across = (p1 + p2) * 0.5f - left;
    // Dividing by the squared width turns the projection into a share: 2.5 m in from the left of a
    // 10 m piece gives 25 / 100 = 0.25.
    return Vector3::Dot(positionWS - left, across) / across.sqrMagnitude();
}

float WSPositionToDistanceApprox(const RoadPiece& roadPiece, Vector3 pos) {
    const float along = Vector3::Dot(pos - roadPiece.Road.start, RoadBasisAsTransform(roadPiece).forward());
    return roadPiece.Distance + Util::Clamp(along, 0.0f, roadPiece.Length());
}

float WSPositionToDistanceAccurate(const RoadPiece& roadPiece, Vector3 pos, float localRoadX) {
    const Vector3 start = CalculateRoadStartForLSX(roadPiece, localRoadX);
    const Vector3 lane = CalculateRoadEndForLSX(roadPiece, localRoadX) - start;
    const float laneLength = lane.magnitude();
    // Lanes differ in length in a bend, so the share of the lane is carried over to the piece's
    // own length: 12 m along a 24 m lane adds 10 m on a 20 m piece.
    const float fraction = Vector3::Dot(pos - start, lane / laneLength) / laneLength;
    return roadPiece.Distance + roadPiece.Length() * Util::Clamp01(fraction);
}

Vector3 ProjectWSPointToRoadPiece(const RoadPiece& roadPiece, Vector3 pos) {
    const Math::Quad3D& quad = roadPiece.Bounds;
    const Vector3 weights = Util::CartesianToBarycentric(pos, quad.p0, quad.p1, quad.p2);
    return Util::BarycentricToCartesian(weights, quad.p0, quad.p1, quad.p2);
}

int CalculateAdvancementDirection(const RoadPiece& roadPiece, Vector3 pos) {
    // A point is past an edge when the corner opposite that edge has a negative weight.
    const auto& [p0, p1, p2, p3] = roadPiece.Bounds;
    // The end edge is tested first, so a point past both edges, as can happen inside a bend,
    // counts as ahead.
    if (Util::CartesianToBarycentric(pos, p3, p2, p0).z < 0.0f) return 1;
    if (Util::CartesianToBarycentric(pos, p0, p1, p2).z < 0.0f) return -1;
    return 0;
}

}  // namespace Brimvale::RoadUtil
