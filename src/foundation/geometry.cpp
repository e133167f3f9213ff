/*
 * Answers questions about directions, segments, triangles and quads, mostly with dot and cross
 * products. Line distances are measured to the closest point found by the matching function,
 * clamped to the segment or not. Triangle tests turn a point into three corner weights and check
 * their range, and the 3D quad test runs that on two triangles. Angles are in degrees, and the
 * functions keep no state.
 */
#include "foundation/geometry.h"

namespace Brimvale::Math::Util {
namespace {

// For a segment from (0, 0) to (4, 0) and the point (6, 3) the fraction is 24 / 16 = 1.5, which
// gives (6, 0), beyond the end.
template <typename Vector>
Vector FootOfPerpendicular(Vector start, Vector end, Vector point) {
    const Vector d = end - start;
    return start + d * Vector::Dot(d, point - start) / Vector::Dot(d, d);
}

// With those same inputs the fraction is cut from 1.5 to 1, so the answer is the end point (4, 0).
template <typename Vector>
Vector NearestOnSegment(Vector start, Vector end, Vector point) {
    const Vector d = end - start;
    return start + d * Clamp01(Vector::Dot(d, point - start) / Vector::Dot(d, d));
}

/// A position along a segment, kept as a fraction so that it can be clamped without dividing.
struct Ratio {
    float Numerator;
    float Denominator;

    // A numerator near zero gives 0 without touching the denominator.
    float Value() const { return IsAlmostZero(Numerator) ? 0.0f : Numerator / Denominator; }
};

}  // namespace

Vector2 AngleToDirection(float angle) {
    return {Cos(angle), Sin(angle)};
}

float DirectionToAngle(Vector2 dir) {
    const float angle = ATan2(dir.y, dir.x);
    // The arc tangent is negative for directions below the x axis: (0, -1) gives -90, which
    // becomes 270.
    return angle < 0.0f ? angle + 360.0f : angle;
}

// Negating both arguments turns the angle by half a circle, and adding 180 turns it back, which
// moves the range from -180..180 to 0..360. From (0, 0, 1) to (1, 0, 0) with up (0, 1, 0) it gives
// 90. The lengths of a and b cancel out, but up should be of unit length.
float GetCWAngleFromAFromAbove(Vector3 a, Vector3 b, Vector3 up) {
    // Equal directions give 0 rather than 360 only because the negated zero keeps its sign.
    return ATan2(-Vector3::Dot(up, Vector3::Cross(a, b)), -Vector3::Dot(a, b)) + 180.0f;
}

Vector2 ClosestPointOnLine(const Line& line, Vector2 point) {
    return FootOfPerpendicular(line.start, line.end, point);
}
Vector3 ClosestPointOnLine(const Line3D& line, Vector3 point) {
    return FootOfPerpendicular(line.start, line.end, point);
}
Vector2 ClosestPointOnLineClamped(const Line& line, Vector2 point) {
    return NearestOnSegment(line.start, line.end, point);
}
Vector3 ClosestPointOnLineClamped(const Line3D& line, Vector3 point) {
    return NearestOnSegment(line.start, line.end, point);
}
float PointLineDistance(const Line& line, Vector2 point) {
    return (ClosestPointOnLine(line, point) - point).magnitude();
}
float PointLineDistance(const Line3D& line, Vector3 point) {
    return (ClosestPointOnLine(line, point) - point).magnitude();
}
float PointLineDistanceClamped(const Line& line, Vector2 point) {
    return (ClosestPointOnLineClamped(line, point) - point).magnitude();
}
float PointLineDistanceClamped(const Line3D& line, Vector3 point) {
    return (ClosestPointOnLineClamped(line, point) - point).magnitude();
}

bool LineSegmentIntersect(const Line& line1, const Line& line2, Vector2& result) {
    // Set first, so that each early return leaves it zero.
    result = Vector2::zero;
    const Vector2 d1 = line1.end - line1.start;
    const Vector2 d2 = line2.end - line2.start;
    const Vector2 between = line2.start - line1.start;
    const float denominator = Vector2::Cross(d1, d2);
    if (IsAlmostZero(denominator)) return false;

    // Crossing with d2 removes the unknown along line2, and crossing with d1 the one along line1.
    // For (0, 0)-(4, 0) and (1, -1)-(1, 1) these are 2 / 8 = 0.25 and 4 / 8 = 0.5, so the segments
    // meet at (1, 0).
    const float along1 = Vector2::Cross(between, d2) / denominator;
    const float along2 = Vector2::Cross(between, d1) / denominator;
    if (along1 < 0.0f || along1 > 1.0f || along2 < 0.0f || along2 > 1.0f) return false;
    result = line1.start + d1 * along1;
    return true;
}

float ShortestDistanceBetweenLines(const Line& line1, const Line& line2) {
    const Vector2 u = line1.end - line1.start;
    const Vector2 v = line2.end - line2.start;
    const Vector2 w = line1.start - line2.start;
    const float uu = Vector2::Dot(u, u);
    const float uv = Vector2::Dot(u, v);
    const float vv = Vector2::Dot(v, v);
    const float uw = Vector2::Dot(u, w);
    const float vw = Vector2::Dot(v, w);
    const float determinant = uu * vv - uv * uv;

    // s runs along line1 and t along line2. Clamping one to its segment moves the best place for the other.
    Ratio s{uv * vw - vv * uw, determinant};
    Ratio t{uu * vw - uv * uw, determinant};
    // For parallel segments the determinant cannot be divided by, so the start of line1 is taken
    // and projected onto line2. The same choice fits when the best place lies before that start.
    if (determinant < kEpsilon || s.Numerator < 0.0f) {
        s = {0.0f, 1.0f};
        t = {vw, vv};
    } else if (s.Numerator > s.Denominator) {
        s.Numerator = s.Denominator;
        t = {vw + uv, vv};
    }
    // The best place lies before the start of line2, so that start is projected back onto line1
    // and clamped there. For (0, 0)-(2, 0) and (1, 1)-(1, 3) this gives s = 2 / 4 and a distance
    // of 1.
    if (t.Numerator < 0.0f) {
        t.Numerator = 0.0f;
        s = {Clamp(-uw, 0.0f, uu), uu};
    } else if (t.Numerator > t.Denominator) {
        t.Numerator = t.Denominator;
        s = {Clamp(uv - uw, 0.0f, uu), uu};
    }
    return (w + u * s.Value() - v * t.Value()).magnitude();
}

// Solves for the weights of p2 and p3 with Cramer's rule; the weight of p1 is what is left of 1.
// Height above the plane drops out, as only dot products with the edges are used: (0.25, 0.5, 9)
// over (0, 0, 0), (1, 0, 0), (0, 1, 0) gives (0.25, 0.25, 0.5).
Vector3 CartesianToBarycentric(Vector3 pos, Vector3 p1, Vector3 p2, Vector3 p3) {
    const Vector3 v0 = p2 - p1;
    const Vector3 v1 = p3 - p1;
    const Vector3 v2 = pos - p1;
    const float d00 = Vector3::Dot(v0, v0);
    const float d01 = Vector3::Dot(v0, v1);
    const float d11 = Vector3::Dot(v1, v1);
    const float d20 = Vector3::Dot(v2, v0);
    const float d21 = Vector3::Dot(v2, v1);
    const float scale = 1.0f / (d00 * d11 - d01 * d01);
    const float v = (d11 * d20 - d01 * d21) * scale;
    const float w = (d00 * d21 - d20 * d01) * scale;
    return {1.0f - v - w, v, w};
}

bool IsBarycentricInside(Vector3 bary, float tolerance) {
    const auto isInside = [tolerance](float weight) { return weight >= -tolerance && weight <= 1.0f + tolerance; };
    return isInside(bary.x) && isInside(bary.y) && isInside(bary.z);
}

// The order of the points decides the side: swapping two of them flips the normal, and with it the
// sign of PointTriangleDistanceCCW.
Vector3 TriangleNormalCCW(Vector3 p1, Vector3 p2, Vector3 p3) {
    return Vector3::Cross(p2 - p1, p3 - p1).normalized();
}

float PointTriangleDistanceCCW(Vector3 point, Vector3 p1, Vector3 p2, Vector3 p3) {
    return Vector3::Dot(point - p1, TriangleNormalCCW(p1, p2, p3));
}

bool PointOverTriangle(Vector3 point, Vector3 p1, Vector3 p2, Vector3 p3) {
    return IsBarycentricInside(CartesianToBarycentric(point, p1, p2, p3));
}

bool PointOverQuad(const Quad3D& quad, Vector3 point) {
    return PointOverTriangle(point, quad.p0, quad.p1, quad.p2) || PointOverTriangle(point, quad.p1, quad.p2, quad.p3);
}

// Inside means being on the same side of all four edges, which holds for convex quads. The corners
// must go around the quad, unlike the strip order that PointOverQuad takes.
bool PointInsideQuadCCW(const Quad& quad, Vector2 point) {
    const auto sideOf = [point](Vector2 from, Vector2 to) { return Sign(Vector2::Cross(to - from, point - from)); };
    const int side = sideOf(quad.p0, quad.p1);
    return side == sideOf(quad.p1, quad.p2) && side == sideOf(quad.p2, quad.p3) && side == sideOf(quad.p3, quad.p0);
}

}  // namespace Brimvale::Math::Util
