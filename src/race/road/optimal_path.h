#pragma once

#include <span>
#include <vector>

#include "track/racing_line/path_generator_k1999.h"
#include "track/racing_line/road_path.h"

namespace Brimvale {

struct RoadPiece;

/// The racing line of a road, which must not be empty.
RoadPath GenerateOptimalPath(std::span<const RoadPiece> roadPieces);

/// Lays the road flat, piece by piece, so that hills, banking and loops become a strip in a plane. `endOffset` is the
/// middle of the strip's far end.
std::vector<PathGeneratorK1999::Segment> GenerateUnwrappedRoadSegments(std::span<const RoadPiece> roadPieces,
                                                                       Math::Vector2& endOffset);

/// How firmly (0..1) the racing line is held to the middle of a piece: at the start and finish, and over gaps.
float GetDrivingPathConstrictAmount(std::span<const RoadPiece> roadPieces, int roadPieceIndex);

}  // namespace Brimvale
