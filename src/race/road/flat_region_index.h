#pragma once

#include <span>
#include <vector>

#include "foundation/vector3.h"

namespace Brimvale {

/// Estimates, for each vertex of a road mesh, how far the surface around it stays in one plane. Within that distance
/// a wheel needs no ray to know where the ground is.
class FlatRegionIndex {
public:
    /// Describes the mesh's next vertex: metres from its left rim, the width there, and metres along the road.
    void AddVertex(float x, float width, float roadDistance);

    /// From 0 to 5 m per vertex, and well short of the nearest rim or change of slope.
    std::vector<float> CalculateApproxDistanceToPlaneEdge(std::span<const Math::Vector3> vertices,
                                                          std::span<const Math::Vector3> normals) const;

private:
    struct Place {
        float DistanceToRim;
        int Bucket;
    };

    float CalculateVertexDistanceToPlaneEdge(int vertex, std::span<const Math::Vector3> vertices,
                                             std::span<const Math::Vector3> normals) const;

    std::vector<Place> places;
    std::vector<int> bucketStarts;  ///< The first vertex added for each short stretch of road.
    float startDistance = 0;
};

}  // namespace Brimvale
