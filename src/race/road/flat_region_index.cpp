/*
 * Sorts the vertices of a road mesh into 2 m stretches of road, then looks within a vertex's
 * stretch for the nearest one whose normal differs. The rim distance caps the result. Vertices
 * must be added in the mesh's own order, because places, positions and normals are matched by
 * index.
 */
#include "race/road/flat_region_index.h"

#include <algorithm>
#include <cmath>

namespace Brimvale {
namespace {

constexpr float kBucketLength = 2;            ///< m
constexpr float kSamePlaneDot = 0.99995f;     ///< Normals within about half a degree.
constexpr float kSafetyFactor = 0.35f;        ///< The search is rough, so only this share of its result is trusted.
constexpr float kMaxDistanceToPlaneEdge = 5;  ///< m

}  // namespace

void FlatRegionIndex::AddVertex(float x, float width, float roadDistance) {
    if (places.empty()) startDistance = roadDistance;
    // A vertex 5 m past the first falls into bucket 2. It also becomes the start of any bucket
    // before it that has none yet, which leaves a skipped bucket with an empty range.
    const int bucket = Math::Util::TruncateToInt((roadDistance - startDistance) / kBucketLength);
    while (std::ssize(bucketStarts) <= bucket) bucketStarts.push_back(static_cast<int>(places.size()));
    places.push_back({std::min(x, std::abs(width - x)), bucket});
}

std::vector<float> FlatRegionIndex::CalculateApproxDistanceToPlaneEdge(std::span<const Math::Vector3> vertices,
                                                                       std::span<const Math::Vector3> normals) const {
    std::vector<float> distances(places.size());
    for (int i = 0; i < std::ssize(places); ++i)
        distances[i] = CalculateVertexDistanceToPlaneEdge(i, vertices, normals);
    return distances;
}

float FlatRegionIndex::CalculateVertexDistanceToPlaneEdge(int vertex, std::span<const Math::Vector3> vertices,
                                                          std::span<const Math::Vector3> normals) const {
    // Nothing is known about the road beyond the ends of this mesh.
    const auto [distanceToRim, bucket] = places[vertex];
    // Drops the first bucket and the last two, which also keeps `bucket + 1` below within range.
    if (bucket < 1 || bucket + 2 >= std::ssize(bucketStarts)) return 0;

    // The cap is divided by the factor because the result is multiplied by it: about 14.3 m here
    // becomes 5 m at the end. A rim 3 m away with no change of slope gives 1.05 m.
    const float limit = std::min(distanceToRim, kMaxDistanceToPlaneEdge / kSafetyFactor);
    float nearestSq = limit * limit;
    for (int other = bucketStarts[bucket]; other < bucketStarts[bucket + 1]; ++other) {
        // This also skips the vertex itself, whose distance of 0 would otherwise win.
        if (Math::Vector3::Dot(normals[vertex], normals[other]) >= kSamePlaneDot) continue;
        nearestSq = std::min(nearestSq, (vertices[other] - vertices[vertex]).sqrMagnitude());
    }
    return std::sqrt(nearestSq) * kSafetyFactor;
}

}  // namespace Brimvale
