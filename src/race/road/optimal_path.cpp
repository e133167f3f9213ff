/*
 * Unrolls the road into a flat strip and runs the path generator over it. Each segment pairs a
 * piece's real start edge with its place on the strip, and the strip's two edge points are carried
 * from piece to piece. Bends in the plane of a piece survive, while slopes and banking drop out.
 */
#include "race/road/optimal_path.h"

#include "track/road_piece.h"

namespace Brimvale {

using Math::Vector2;
using Math::Vector3;

namespace {

constexpr int kCenteredPiecesAtEachEnd = 40;
constexpr float kGapConstriction = 0.9f;

/// Carries the two edge points of the flat strip from a piece's start edge to its end edge.
void AdvanceAcross(const RoadPiece& piece, Vector2& pathLeft, Vector2& pathRight) {
    const Math::Quad3D& bounds = piece.Bounds;
    const Vector3 across = (bounds.p1 - bounds.p0).normalized();
    const Vector3 along = Vector3::Cross(piece.Up, -across);
    // Taken from the points that the previous piece left behind, so the strip keeps its heading
    // across the joint.
    const Vector2 flatAcross = (pathRight - pathLeft).normalized();
    const Vector2 flatAlong = Vector2::Cross(-flatAcross);

    const auto flatten = [&](Vector3 step) {
        // Splits the step into its parts across and along the piece and lays these out on the
        // strip. A piece that climbs 6 m over 8 m of ground advances the strip by its full 10 m.
        return flatAcross * Vector3::Dot(across, step) + flatAlong * Vector3::Dot(along, step);
    };
    pathLeft += flatten(bounds.p3 - bounds.p0);
    pathRight += flatten(bounds.p2 - bounds.p1);
}

}  // namespace

RoadPath GenerateOptimalPath(std::span<const RoadPiece> roadPieces) {
    Vector2 endOffset;
    const auto segments = GenerateUnwrappedRoadSegments(roadPieces, endOffset);
    return RoadPath(PathGeneratorK1999().Calculate(segments, endOffset));
}

std::vector<PathGeneratorK1999::Segment> GenerateUnwrappedRoadSegments(std::span<const RoadPiece> roadPieces,
                                                                       Vector2& endOffset) {
    std::vector<PathGeneratorK1999::Segment> segments;
    segments.reserve(roadPieces.size());
    // Needs at least one piece.
    auto pathLeft = static_cast<Vector2>(roadPieces.front().Bounds.p0);
    auto pathRight = static_cast<Vector2>(roadPieces.front().Bounds.p1);
    float distance = 0;
    for (int i = 0; i < std::ssize(roadPieces); ++i) {
        const RoadPiece& piece = roadPieces[i];
        // Stored before the points advance, so edges and distance are those of the piece's start.
        segments.push_back({i, GetDrivingPathConstrictAmount(roadPieces, i), distance, piece.Length(), piece.Bounds.p0,
                            piece.Bounds.p1, pathLeft, pathRight});
        AdvanceAcross(piece, pathLeft, pathRight);
        distance += piece.Length();
    }
    // By now both points have passed the last piece.
    endOffset = (pathLeft + pathRight) / 2;
    return segments;
}

float GetDrivingPathConstrictAmount(std::span<const RoadPiece> roadPieces, int roadPieceIndex) {
    // Of 100 pieces, 0 to 39 and 60 to 99 are held fully; a road of 80 or fewer is held
    // throughout. The signed size matters, since the subtraction goes below zero on a road of
    // under 40 pieces.
    if (roadPieceIndex < kCenteredPiecesAtEachEnd ||
        roadPieceIndex >= std::ssize(roadPieces) - kCenteredPiecesAtEachEnd) {
        return 1;
    }
    const RoadPiece& piece = roadPieces[roadPieceIndex];
    // A missing link on either side is enough, so the pieces before and after a break both count.
    const bool isGap = piece.NonCollidableTrack || !piece.ConnectToNext || !piece.ConnectToPrev;
    return isGap ? kGapConstriction : 0;
}

}  // namespace Brimvale
