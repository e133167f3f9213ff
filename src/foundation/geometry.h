#pragma once

#include "foundation/shapes.h"

/// Directions, segments, triangles and quads. Segments must have a length and triangles an area.
namespace Brimvale::Math::Util {

/// 0 degrees is (1, 0) and 90 is (0, 1).
Vector2 AngleToDirection(float angle);
/// In [0, 360).
float DirectionToAngle(Vector2 dir);
/// The clockwise angle from a to b, looking down along `up`, in [0, 360].
float GetCWAngleFromAFromAbove(Vector3 a, Vector3 b, Vector3 up);

/// The foot of the perpendicular on the infinite line.
Vector2 ClosestPointOnLine(const Line& line, Vector2 point);
Vector3 ClosestPointOnLine(const Line3D& line, Vector3 point);
/// The nearest point of the segment.
Vector2 ClosestPointOnLineClamped(const Line& line, Vector2 point);
Vector3 ClosestPointOnLineClamped(const Line3D& line, Vector3 point);
float PointLineDistance(const Line& line, Vector2 point);
float PointLineDistance(const Line3D& line, Vector3 point);
float PointLineDistanceClamped(const Line& line, Vector2 point);
float PointLineDistanceClamped(const Line3D& line, Vector3 point);

/// Touching at an end counts as crossing; parallel segments never cross. `result` is zero when they do not.
bool LineSegmentIntersect(const Line& line1, const Line& line2, Vector2& result);
float ShortestDistanceBetweenLines(const Line& line1, const Line& line2);

/// The weights of p1, p2 and p3 for the projection of pos onto their plane.
Vector3 CartesianToBarycentric(Vector3 pos, Vector3 p1, Vector3 p2, Vector3 p3);
constexpr Vector2 BarycentricToCartesian(Vector3 bary, Vector2 p1, Vector2 p2, Vector2 p3) {
    return p1 * bary.x + p2 * bary.y + p3 * bary.z;
}
constexpr Vector3 BarycentricToCartesian(Vector3 bary, Vector3 p1, Vector3 p2, Vector3 p3) {
    return p1 * bary.x + p2 * bary.y + p3 * bary.z;
}
/// Whether all three weights lie in [0, 1], widened by `tolerance` at both ends.
bool IsBarycentricInside(Vector3 bary, float tolerance = 0.0f);

Vector3 TriangleNormalCCW(Vector3 p1, Vector3 p2, Vector3 p3);
/// The distance from the triangle's plane, positive on the side of its normal.
float PointTriangleDistanceCCW(Vector3 point, Vector3 p1, Vector3 p2, Vector3 p3);
/// Whether the point lies above or below the triangle, edges included.
bool PointOverTriangle(Vector3 point, Vector3 p1, Vector3 p2, Vector3 p3);
/// The quad is in strip order: its two triangles share the edge p1 p2.
bool PointOverQuad(const Quad3D& quad, Vector3 point);
/// The quad is a ring of either winding. A point on an edge is outside.
bool PointInsideQuadCCW(const Quad& quad, Vector2 point);

}  // namespace Brimvale::Math::Util
