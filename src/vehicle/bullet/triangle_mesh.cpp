/*
 * Owns copies of a mesh's arrays, points Bullet at the indices and vertices, and works out the
 * normal and custom value at a point from the triangle's corners.
 */
#include "vehicle/bullet/triangle_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>

#include "foundation/geometry.h"
#include "vehicle/bullet/bullet_util.h"

namespace Brimvale {
namespace {

template <typename T>
T Blend(const std::array<T, 3>& corners, Math::Vector3 weights) {
    // Weights x, y and z belong to corners 0, 1 and 2. Values 0, 10 and 20 with weights 0.5, 0.25
    // and 0.25 give 7.5.
    return corners[0] * weights.x + corners[1] * weights.y + corners[2] * weights.z;
}

}  // namespace

TriangleMesh::TriangleMesh(std::span<const int> indices, std::span<const Math::Vector3> vertices,
                           std::span<const Math::Vector3> normals, std::span<const float> customInfos)
    : indices(indices.begin(), indices.end()),
      vertices(vertices.begin(), vertices.end()),
      normals(normals.begin(), normals.end()),
      customInfos(customInfos.begin(), customInfos.end()) {
    btIndexedMesh part;
    part.m_numTriangles = TriangleCount();
    // `this->` picks the member over the parameter of the same name. Bullet keeps the pointer, so
    // it must not lead into the caller's array.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(this->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(this->vertices.data());
    part.m_vertexStride = sizeof(Math::Vector3);
    addIndexedMesh(part);
}

const TriangleMesh* TriangleMesh::Of(const btCollisionShape& shape) {
    if (shape.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return nullptr;
    // The cast relies on every triangle-mesh shape being built over a `TriangleMesh`.
    return static_cast<const TriangleMesh*>(static_cast<const btBvhTriangleMeshShape&>(shape).getMeshInterface());
}

TriangleMesh::SurfacePoint TriangleMesh::Interpolate(const btTransform& meshToWorld, int triangle,
                                                     const btVector3& positionWS) const {
    const auto [a, b, c] = Corners(triangle);
    // The corners are in mesh space, so the point has to be brought there before it is weighed
    // against them.
    const Math::Vector3 local = BulletUtil::ToBrimvale(meshToWorld.invXform(positionWS));
    const Math::Vector3 weights = Math::Util::CartesianToBarycentric(local, a, b, c);
    const Math::Vector3 normal =
        normals.empty() ? Math::Vector3::forward : Blend(AtCorners(normals, triangle), weights);
    // Blending shortens normals that differ: halfway between two at right angles the length is
    // about 0.71, hence the normalisation.
    return {(meshToWorld.getBasis() * BulletUtil::ToBullet(normal)).normalized(),
            HasCustomInfos() ? Blend(CornerCustomInfos(triangle), weights) : 0};
}

}  // namespace Brimvale
