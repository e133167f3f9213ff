/*
 * Converts between distance, lane and position on the racing line by interpolating between a path
 * piece and its successor, and holds no state of its own. Distance queries ask RoadPath for a
 * piece, derive t within it, blend the lane and then place the point in either frame. The opposite
 * direction carries a road point into the path plane through the triangles of each quad. Segments
 * are followed from piece to piece by the edge they leave through.
 */
#include "track/racing_line/path_util.h"

#include <optional>

#include "foundation/geometry.h"

namespace Brimvale::PathUtil {
namespace {

using Math::Vector2;
using Math::Vector3;
namespace Util = Math::Util;

/// How far outside a triangle, in barycentric weight, a point snapped onto its edge may land.
constexpr float kSnapTolerance = 0.01f;

/// The piece at whose edge `index` ends, which is the piece itself at the end of an open path.
const PathPiece& NextPiece(std::span<const PathPiece> path, bool loop, int index) {
    if (index + 1 < std::ssize(path)) return path[index + 1];
    // An open path's last piece is blended with itself, so its lane and edge points are the same
    // for every t.
    return loop ? path.front() : path[index];
}

/// The path-plane point of `roadPos`, if it lies over the quad between the edges of a and b.
std::optional<Vector2> MapIntoPathPlane(const PathPiece& a, const PathPiece& b, Vector3 roadPos, float tolerance) {
    // The diagonal from a's left end to b's right end splits the quad into two triangles. Weights
    // found in the race frame are applied to the matching path-plane corners, so both calls must
    // list the corners in the same order.
    const Vector3 first = Util::CartesianToBarycentric(roadPos, a.roadLeft, a.roadRight, b.roadRight);
    if (Util::IsBarycentricInside(first, tolerance))
        return Util::BarycentricToCartesian(first, a.pathLeft, a.pathRight, b.pathRight);
    const Vector3 second = Util::CartesianToBarycentric(roadPos, b.roadRight, b.roadLeft, a.roadLeft);
    if (Util::IsBarycentricInside(second, tolerance))
        return Util::BarycentricToCartesian(second, b.pathRight, b.pathLeft, a.pathLeft);
    return std::nullopt;
}

// Moves only the race-frame ends of its copy. The result suits an inside test but not a mapping,
// because its path-plane ends still belong to the bare road.
PathPiece Widened(PathPiece piece, float leftGravelWidth, float rightGravelWidth) {
    // Taken before either end moves, so both widths scale the original road: with 10 m across, a
    // left width of 0.3 moves that end by 3 m.
    const Vector3 across = piece.roadRight - piece.roadLeft;
    piece.roadLeft -= across * leftGravelWidth;
    piece.roadRight += across * rightGravelWidth;
    return piece;
}

Vector3 SnapToNearerEdge(const PathPiece& a, const PathPiece& b, Vector3 roadPos) {
    const Vector3 start = (a.roadLeft + a.roadRight) * 0.5f;
    const Vector3 axis = (b.roadLeft + b.roadRight) * 0.5f - start;
    // The share of the centre line covered by the point's projection: 5 m along a 20 m axis gives
    // 0.25.
    const float along = Vector3::Dot(roadPos - start, axis.normalized()) / axis.magnitude();
    const bool isLeft = Vector3::Dot(roadPos - start, a.roadRight - a.roadLeft) < 0.0f;
    return isLeft ? Vector3::Lerp(a.roadLeft, b.roadLeft, along) : Vector3::Lerp(a.roadRight, b.roadRight, along);
}

}  // namespace

void DistanceToRoadPath(const RoadPath& pathCollection, float distance, int& index, float& t) {
    index = pathCollection.GetRoadPathIndexByDistance(distance);
    const PathPiece& piece = pathCollection.PathPieces()[index];
    t = Util::Clamp01((distance - piece.distance) / piece.length);
}

float CalculateRoadPathXForDistance(const RoadPath& pathCollection, float distance, bool loop, int& index, float& t) {
    DistanceToRoadPath(pathCollection, distance, index, t);
    const auto& path = pathCollection.PathPieces();
    // Lanes 0.4 here and 0.6 on the next edge give 0.45 at t = 0.25.
    return Util::Lerp(path[index].x, NextPiece(path, loop, index).x, t);
}

float CalculateRoadPathXForDistance(const RoadPath& pathCollection, float distance, bool loop) {
    int index = 0;
    float t = 0.0f;
    return CalculateRoadPathXForDistance(pathCollection, distance, loop, index, t);
}

// Finds the point at t on both sides, then goes x of the way from left to right.
// CalculateRoadPosition does the same in the race frame, so equal index, t and x name the same
// place in both.
Vector2 CalculateRoadPathPosition(std::span<const PathPiece> path, bool loop, int index, float t, float x) {
    const PathPiece& a = path[index];
    const PathPiece& b = NextPiece(path, loop, index);
    return Vector2::Lerp(Vector2::Lerp(a.pathLeft, b.pathLeft, t), Vector2::Lerp(a.pathRight, b.pathRight, t), x);
}

Vector3 CalculateRoadPosition(std::span<const PathPiece> path, bool loop, int index, float t, float x) {
    const PathPiece& a = path[index];
    const PathPiece& b = NextPiece(path, loop, index);
    return Vector3::Lerp(Vector3::Lerp(a.roadLeft, b.roadLeft, t), Vector3::Lerp(a.roadRight, b.roadRight, t), x);
}

Vector2 CalculateRoadPathPositionForDistance(const RoadPath& pathCollection, float distance, bool loop, int& index,
                                             float& t) {
    // Has to run as its own statement: it writes the index and t that the next call takes by
    // value.
    const float x = CalculateRoadPathXForDistance(pathCollection, distance, loop, index, t);
    return CalculateRoadPathPosition(pathCollection.PathPieces(), loop, index, t, x);
}

Vector2 CalculateRoadPathPositionForDistance(const RoadPath& pathCollection, float distance, bool loop) {
    int index = 0;
    float t = 0.0f;
    return CalculateRoadPathPositionForDistance(pathCollection, distance, loop, index, t);
}

Vector3 CalculateRoadPositionForDistance(const RoadPath& pathCollection, float distance, bool loop, int& index,
                                         float& t) {
    const float x = CalculateRoadPathXForDistance(pathCollection, distance, loop, index, t);
    return CalculateRoadPosition(pathCollection.PathPieces(), loop, index, t, x);
}

Vector3 CalculateRoadPositionForDistance(const RoadPath& pathCollection, float distance, bool loop) {
    int index = 0;
    float t = 0.0f;
    return CalculateRoadPositionForDistance(pathCollection, distance, loop, index, t);
}

bool RoadPositionToRoadPathPosition(const RoadPath& pathCollection, int roadPieceIndex, bool withExtensionForGravel,
                                    float leftGravelWidth, float rightGravelWidth, Vector3 roadPos, Vector2& pathPos) {
    const auto& path = pathCollection.PathPieces();
    pathPos = Vector2::zero;
    for (const int i : pathCollection.GetRoadPathIndicesByRoadIndex(roadPieceIndex)) {
        if (i + 1 == std::ssize(path)) continue;
        const PathPiece& a = path[i];
        const PathPiece& b = path[i + 1];
        std::optional<Vector2> mapped = MapIntoPathPlane(a, b, roadPos, 0.0f);
        // The widened quad only decides whether the point is over the gravel. The mapping itself
        // uses the bare road and the snapped point, so the result lies on the road's edge.
        if (!mapped && withExtensionForGravel &&
            MapIntoPathPlane(Widened(a, leftGravelWidth, rightGravelWidth),
                             Widened(b, leftGravelWidth, rightGravelWidth), roadPos, 0.0f)) {
            mapped = MapIntoPathPlane(a, b, SnapToNearerEdge(a, b, roadPos), kSnapTolerance);
        }
        if (mapped) {
            pathPos = *mapped;
            return true;
        }
        // After a miss, the first triangle's weights extrapolate a position. A later piece of the
        // same road piece overwrites it, whether that one hits or misses.
        const Vector3 weights = Util::CartesianToBarycentric(roadPos, a.roadLeft, a.roadRight, b.roadRight);
        pathPos = Util::BarycentricToCartesian(weights, a.pathLeft, a.pathRight, b.pathRight);
    }
    return false;
}

IntersectionResult IntersectRoadPath(std::span<const PathPiece> path, int index, const Math::Line& line, float radius) {
    // The edges passed in run counter-clockwise round the piece, so a positive cross product means
    // heading outwards: direction (0, 1) gives 1 against a front edge along (-1, 0) and -1 against
    // a back edge along (1, 0). A segment of zero length leaves by no edge.
    const auto leavesBy = [&](Vector2 start, Vector2 end) {
        return Util::ShortestDistanceBetweenLines({start, end}, line) <= radius &&
               Vector2::Cross(line.end - line.start, end - start) > 0.0f;
    };
    const PathPiece& piece = path[index];
    if (index + 1 < std::ssize(path)) {
        const PathPiece& next = path[index + 1];
        if (leavesBy(next.pathLeft, piece.pathLeft)) return IntersectionResult::Left;
        if (leavesBy(piece.pathRight, next.pathRight)) return IntersectionResult::Right;
        if (leavesBy(next.pathRight, next.pathLeft)) return IntersectionResult::Front;
    }
    // For the last piece this is the only test, as it has no next edge to bound its sides.
    return leavesBy(piece.pathLeft, piece.pathRight) ? IntersectionResult::Back : IntersectionResult::None;
}

bool IntersectRoadPath(std::span<const PathPiece> path, int startingIndex, const Math::Line& line, float radius,
                       int& intersectionRoadPieceIndex, int& intersectionPathIndex) {
    intersectionRoadPieceIndex = -1;
    intersectionPathIndex = -1;
    // A step through a shared edge is not undone at once: the neighbour sees that edge running the
    // other way, which flips the sign of the cross product. Stepping back from piece 0 ends the
    // loop with false.
    for (int index = startingIndex; index >= 0 && index < std::ssize(path);) {
        switch (IntersectRoadPath(path, index, line, radius)) {
            case IntersectionResult::None: return false;
            case IntersectionResult::Front: ++index; break;
            case IntersectionResult::Back: --index; break;
            case IntersectionResult::Left:
            case IntersectionResult::Right:
                intersectionRoadPieceIndex = path[index].roadPieceIndex;
                intersectionPathIndex = index;
                return true;
        }
    }
    return false;
}

Vector2 PathWSToPathLS(const Math::Quad& pathBounds, Vector2 posPathWS) {
    // The point satisfies q = x * across + t * along + x * t * twist. Eliminating t or x with a
    // cross product leaves one quadratic for each coordinate.
    const Vector2 across = pathBounds.p1 - pathBounds.p0;
    const Vector2 along = pathBounds.p3 - pathBounds.p0;
    const Vector2 twist = pathBounds.p2 - pathBounds.p1 - along;
    const Vector2 q = posPathWS - pathBounds.p0;
    // Each coordinate is a root of a quadratic. The forms below divide by the linear term, so they also hold for a
    // quad with parallel sides, whose quadratic term vanishes.
    const auto rootOfDiscriminant = [](float a, float b, float c) { return Util::Sqrt(b * b - 4.0f * a * c); };
    // In a 10 by 20 rectangle, twist is zero and area is 200. For q = (5, 5), bx = -200 and cx =
    // 100 give x = 200 / 400 = 0.5, while bt = 200 and ct = -50 give t = 100 / 400 = 0.25.
    const float area = Vector2::Cross(across, along);
    const float bx = Vector2::Cross(q, twist) - area;
    const float cx = Vector2::Cross(q, along);
    const float bt = Vector2::Cross(q, twist) + area;
    const float ct = Vector2::Cross(q, across);
    return {2.0f * cx / (rootOfDiscriminant(Vector2::Cross(twist, across), bx, cx) - bx),
            -2.0f * ct / (rootOfDiscriminant(Vector2::Cross(twist, along), bt, ct) + bt)};
}

}  // namespace Brimvale::PathUtil
