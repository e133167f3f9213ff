#pragma once

#include <span>
#include <vector>

#include "track/full_road_position.h"
#include "track/racing_line/path_piece.h"

namespace Brimvale {

/// The racing line of a race, indexed by road piece and by metre. It also caches two values per metre for the car
/// handling: they depend only on the road, so the first car to reach a metre works them out for all.
class RoadPath {
public:
    RoadPath() = default;
    explicit RoadPath(std::vector<PathPiece> pieces);

    const std::vector<PathPiece>& PathPieces() const { return pathPieces; }
    /// Replaces the line and rebuilds its indexes. The caches stay as they are.
    void SetPathPieces(std::vector<PathPiece> pieces);
    /// Metres.
    float TotalPathDistance() const;

    /// The distance wraps into the lap; a negative one gives the first piece.
    int GetRoadPathIndexByDistance(float distance) const;
    /// Ascending, and empty when no path piece was made from that road piece.
    std::span<const int> GetRoadPathIndicesByRoadIndex(int roadIndex) const;
    /// The first of the listed path pieces (at least one) that reaches the distance, or else the last.
    int GetMatchingRoadPieceFromList(std::span<const int> indicesToCheck, float distance) const;

    /// The cache cell of a position, and how many cells a lap has.
    int GetDistIndexForRoadCurvatureCache(const FullRoadPosition& position, float distanceOffset,
                                          int& totalExpectedIndices) const;
    /// The TryGet operations give 0 and false for a metre that holds no value yet.
    bool TryGetCachedNearbyCurvatureDot(const FullRoadPosition& position, float& nearbyCurvatureDot) const;
    void AddCachedNearbyCurvatureDot(const FullRoadPosition& position, float nearbyCurvatureDot);
    bool TryGetRoadAheadCurvatureSignForDrift(const FullRoadPosition& position,
                                              float& roadAheadCurvatureSignForDrift) const;
    /// Also fills the following `valueStaysSameAtLeastFor` metres, unless they run past the end of the lap.
    void AddRoadAheadCurvatureSignForDrift(const FullRoadPosition& position, float valueStaysSameAtLeastFor,
                                           float roadAheadCurvatureSignForDrift);

private:
    void UpdateRoadIndexDictionary();
    void UpdateRoadIndicesByDistance();
    bool TryGetCached(const std::vector<float>& cache, const FullRoadPosition& position, float& value) const;
    void AddCached(std::vector<float>& cache, const FullRoadPosition& position, float reach, float value) const;

    std::vector<PathPiece> pathPieces;
    std::vector<std::vector<int>> pathPieceIndicesByRoadIndex;  ///< By road piece index, read in every tick.
    std::vector<std::vector<int>> roadPathIndicesByDistance;    ///< The pieces near each whole metre.
    std::vector<float> cachedNearbyCurvatureDotByDistance;
    std::vector<float> cachedRoadAheadCurvatureSignForDriftByDistance;
};

}  // namespace Brimvale
