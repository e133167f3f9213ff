/*
 * Keeps two lookups over the path pieces, by road piece and by whole metre, and two caches with
 * one float per metre. SetPathPieces stores the pieces before rebuilding the lookups, which hold
 * plain indexes into them. A distance query wraps into the lap, picks the metre's bucket and scans
 * it for the first piece that reaches far enough. Cache reads and writes share one cell
 * calculation, so they agree on the metre.
 */
#include "track/racing_line/road_path.h"

#include <algorithm>
#include <stdexcept>

namespace Brimvale {
namespace {

namespace Util = Math::Util;

// Compared exactly, which works because unset cells hold this very float. A cached value equal to
// it would read as unset.
constexpr float kCacheNotSetMarkerValue = -99999.0f;
constexpr float kBucketReach = 1.0f;  ///< Metres beyond its ends for which a piece is still listed.

}  // namespace

RoadPath::RoadPath(std::vector<PathPiece> pieces) {
    SetPathPieces(std::move(pieces));
}

void RoadPath::SetPathPieces(std::vector<PathPiece> pieces) {
    pathPieces = std::move(pieces);
    UpdateRoadIndexDictionary();
    UpdateRoadIndicesByDistance();
}

float RoadPath::TotalPathDistance() const {
    return pathPieces.empty() ? 0.0f : pathPieces.back().distance + pathPieces.back().length;
}

void RoadPath::UpdateRoadIndexDictionary() {
    pathPieceIndicesByRoadIndex.clear();
    for (int i = 0; i < std::ssize(pathPieces); ++i) {
        if (pathPieces[i].roadPieceIndex < 0) continue;  // Off every road piece: no lookup can name it.
        const auto roadIndex = static_cast<std::size_t>(pathPieces[i].roadPieceIndex);
        // Road pieces without path pieces keep empty lists: road indexes 0, 0 and 2 give {0, 1},
        // {} and {2}.
        if (roadIndex >= pathPieceIndicesByRoadIndex.size()) pathPieceIndicesByRoadIndex.resize(roadIndex + 1);
        pathPieceIndicesByRoadIndex[roadIndex].push_back(i);
    }
}

void RoadPath::UpdateRoadIndicesByDistance() {
    const int bucketCount = pathPieces.empty() ? 0 : Util::TruncateToInt(TotalPathDistance() + 1.0f);
    roadPathIndicesByDistance.assign(bucketCount, {});
    for (int i = 0; i < std::ssize(pathPieces); ++i) {
        const PathPiece& piece = pathPieces[i];
        // A piece from 10.4 to 15.4 is listed for metres 10 to 16. Without the reach, rounding up
        // would drop it from metre 10, in which it starts.
        const int first = Util::Max(Util::CeilToInt(piece.distance - kBucketReach), 0);
        const int last = Util::Min(Util::FloorToInt(piece.distance + piece.length + kBucketReach), bucketCount - 1);
        for (int metre = first; metre <= last; ++metre) roadPathIndicesByDistance[metre].push_back(i);
    }
}

int RoadPath::GetRoadPathIndexByDistance(float distance) const {
    if (distance < 0.0f) return 0;
    const float withinLap = std::fmod(distance, TotalPathDistance());
    const int bucketCount = static_cast<int>(roadPathIndicesByDistance.size());
    const int bucket = Util::TruncateToInt(withinLap);
    if (bucketCount == 0 || bucket > bucketCount) {
        throw std::logic_error(
            "GetRoadPathIndexByDistance has mismatch in roadPathIndicesByDistance item count and TotalPathDistance. "
            "The whole distance is not covered by the array.");
    }
    // A bucket equal to the count passes the check above and is clamped to the last one here.
    return GetMatchingRoadPieceFromList(roadPathIndicesByDistance[Util::Min(bucket, bucketCount - 1)], withinLap);
}

std::span<const int> RoadPath::GetRoadPathIndicesByRoadIndex(int roadIndex) const {
    if (roadIndex < 0 || roadIndex >= std::ssize(pathPieceIndicesByRoadIndex)) return {};
    // The span views this object's own list, so it is valid only until SetPathPieces rebuilds the
    // lookup.
    return pathPieceIndicesByRoadIndex[static_cast<std::size_t>(roadIndex)];
}

int RoadPath::GetMatchingRoadPieceFromList(std::span<const int> indicesToCheck, float distance) const {
    if (indicesToCheck.empty()) throw std::logic_error("The racing line has a gap.");
    const auto reachesDistance = [&](int i) { return pathPieces[i].distance + pathPieces[i].length >= distance; };
    // The search stops before the last entry, so a miss yields that entry. Buckets are in
    // ascending order, so where two pieces meet, the earlier one wins.
    return *std::find_if(indicesToCheck.begin(), indicesToCheck.end() - 1, reachesDistance);
}

int RoadPath::GetDistIndexForRoadCurvatureCache(const FullRoadPosition& position, float distanceOffset,
                                                int& totalExpectedIndices) const {
    totalExpectedIndices = Util::TruncateToInt(TotalPathDistance()) + 1;
    // fmod keeps the sign of its first argument, so a negative distance goes to cell 0 instead of
    // wrapping.
    return Util::Max(Util::TruncateToInt(std::fmod(position.Distance + distanceOffset, TotalPathDistance())), 0);
}

bool RoadPath::TryGetCached(const std::vector<float>& cache, const FullRoadPosition& position, float& value) const {
    int cellCount = 0;
    const int cell = GetDistIndexForRoadCurvatureCache(position, 0.0f, cellCount);
    const bool isSet = cell < std::ssize(cache) && cache[cell] != kCacheNotSetMarkerValue;
    value = isSet ? cache[cell] : 0.0f;
    return isSet;
}

void RoadPath::AddCached(std::vector<float>& cache, const FullRoadPosition& position, float reach, float value) const {
    int cellCount = 0;
    const int first = GetDistIndexForRoadCurvatureCache(position, 0.0f, cellCount);
    // A reach past the end of the lap wraps to a low cell, and Max then leaves just the first: on
    // a 100.5 m lap, 98 plus 5 gives cell 2, so only cell 98 is filled.
    const int last = Util::Max(GetDistIndexForRoadCurvatureCache(position, reach, cellCount), first);
    // Sized on the first write. Growing keeps the values already there and marks the new cells as
    // unset.
    if (std::ssize(cache) < cellCount) cache.resize(cellCount, kCacheNotSetMarkerValue);
    std::fill(cache.begin() + first, cache.begin() + last + 1, value);
}

bool RoadPath::TryGetCachedNearbyCurvatureDot(const FullRoadPosition& position, float& nearbyCurvatureDot) const {
    return TryGetCached(cachedNearbyCurvatureDotByDistance, position, nearbyCurvatureDot);
}

void RoadPath::AddCachedNearbyCurvatureDot(const FullRoadPosition& position, float nearbyCurvatureDot) {
    AddCached(cachedNearbyCurvatureDotByDistance, position, 0.0f, nearbyCurvatureDot);
}

bool RoadPath::TryGetRoadAheadCurvatureSignForDrift(const FullRoadPosition& position,
                                                    float& roadAheadCurvatureSignForDrift) const {
    return TryGetCached(cachedRoadAheadCurvatureSignForDriftByDistance, position, roadAheadCurvatureSignForDrift);
}

void RoadPath::AddRoadAheadCurvatureSignForDrift(const FullRoadPosition& position, float valueStaysSameAtLeastFor,
                                                 float roadAheadCurvatureSignForDrift) {
    AddCached(cachedRoadAheadCurvatureSignForDriftByDistance, position, valueStaysSameAtLeastFor,
              roadAheadCurvatureSignForDrift);
}

}  // namespace Brimvale
