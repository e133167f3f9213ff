#pragma once

namespace Brimvale {

/// Where a wall stands between the edge of the road and the outer edge of the gravel.
enum class WallDirection {
    Straight,                       ///< On the gravel's outer edge.
    StraightBetweenGravelAndTrack,  ///< On the road's edge.
    DiagonalFromTrackToGravel,      ///< Opening out over the length of the track piece.
    DiagonalFromGravelToTrack,      ///< Closing in over the length of the track piece.
};

namespace RoadDirectionCalculator {

/// How far beyond the road's edge a wall stands, in the units of `gravelOffset`. With an offset of 1 the result is a
/// blend factor from road edge to gravel edge.
float CalculateWallOffset(WallDirection wallDirection, float gravelOffset, float normalizedForwardPosInPiece);

}  // namespace RoadDirectionCalculator
}  // namespace Brimvale
