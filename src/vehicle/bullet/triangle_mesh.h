#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <array>
#include <span>
#include <vector>

#include "foundation/vector3.h"

namespace Brimvale {

/// The arrays of a static mesh, which Bullet only points into, with two more values per vertex: a normal, so that
/// cars feel a smooth surface rather than facets, and a custom value that tells wheels how far it stays flat.
class TriangleMesh final : public btTriangleIndexVertexArray {
public:
    /// The surface at a point on or near a triangle.
    struct SurfacePoint {
        btVector3 NormalWS;  ///< Unit length. A mesh without normals gives its own +z axis.
        float CustomInfo;    ///< 0 for a mesh without custom values.
    };

    /// `normals` and `customInfos` hold one entry per vertex, or none.
    TriangleMesh(std::span<const int> indices, std::span<const Math::Vector3> vertices,
                 std::span<const Math::Vector3> normals, std::span<const float> customInfos);
    TriangleMesh(const TriangleMesh&) = delete;
    TriangleMesh& operator=(const TriangleMesh&) = delete;

    /// The mesh behind a triangle-mesh shape; null for any other shape.
    static const TriangleMesh* Of(const btCollisionShape& shape);

    /// Blends the values of a triangle's corners. Points outside the triangle extrapolate.
    SurfacePoint Interpolate(const btTransform& meshToWorld, int triangle, const btVector3& positionWS) const;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    std::array<Math::Vector3, 3> Corners(int triangle) const { return AtCorners(vertices, triangle); }
    bool HasCustomInfos() const { return !customInfos.empty(); }
    std::array<float, 3> CornerCustomInfos(int triangle) const { return AtCorners(customInfos, triangle); }

private:
    template <typename T>
    std::array<T, 3> AtCorners(const std::vector<T>& perVertex, int triangle) const {
        const int* corner = &indices[3 * static_cast<std::size_t>(triangle)];
        return {perVertex[corner[0]], perVertex[corner[1]], perVertex[corner[2]]};
    }

    std::vector<int> indices;
    std::vector<Math::Vector3> vertices;
    std::vector<Math::Vector3> normals;
    std::vector<float> customInfos;
};

}  // namespace Brimvale
