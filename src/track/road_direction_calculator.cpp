/*
 * Turns a wall's layout into its offset from the road's edge, constant or linear along the piece.
 */
#include "track/road_direction_calculator.h"

#include <stdexcept>

namespace Brimvale::RoadDirectionCalculator {

float CalculateWallOffset(WallDirection wallDirection, float gravelOffset, float normalizedForwardPosInPiece) {
    switch (wallDirection) {
        case WallDirection::Straight: return gravelOffset;
        case WallDirection::StraightBetweenGravelAndTrack: return 0.0f;
        case WallDirection::DiagonalFromTrackToGravel: return gravelOffset * normalizedForwardPosInPiece;
        // Mirrors the case above: an offset of 2 at position 0.25 gives 1.5 here and 0.5 there.
        case WallDirection::DiagonalFromGravelToTrack: return (1.0f - normalizedForwardPosInPiece) * gravelOffset;
    }
    throw std::logic_error("Missing WallDirection case.");
}

}  // namespace Brimvale::RoadDirectionCalculator
