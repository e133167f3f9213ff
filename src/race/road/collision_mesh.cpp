/*
 * Builds a triangle mesh strip by strip and derives its vertex normals. Strips share no vertices,
 * even where they touch, so normals are smoothed within a strip but not from one strip to the
 * next.
 */
#include "race/road/collision_mesh.h"

#include <numeric>

namespace Brimvale {

using Math::Vector3;

namespace {

// Compared with squared lengths, so a vector shorter than about 0.032 counts as having no
// direction and is replaced by up.
constexpr float kDegenerateLengthSq = 0.001f;

Vector3 GetNormalizedWithZeroFailsafe(Vector3 v) {
    return v.sqrMagnitude() >= kDegenerateLengthSq ? v.normalized() : Vector3::up;
}

/// Averaged over the three corners, which evens out rounding in slim triangles.
Vector3 CalculateNormal(Vector3 p0, Vector3 p1, Vector3 p2) {
    const auto atCorner = [](Vector3 corner, Vector3 next, Vector3 previous) {
        return GetNormalizedWithZeroFailsafe(Vector3::Cross(next - corner, previous - corner));
    };
    return (atCorner(p0, p1, p2) + atCorner(p1, p2, p0) + atCorner(p2, p0, p1)) / 3;
}

}  // namespace

void CollisionMesh::AddStrip(const std::array<Rung, RowsPerStrip>& rungs) {
    const int first = static_cast<int>(Vertices.size());
    for (const Rung& rung : rungs) Vertices.insert(Vertices.end(), {rung.Right, rung.Left});
    for (int row = 0; row + 1 < RowsPerStrip; ++row) {
        // The first strip's indices are 0 1 2, 2 1 3, then 2 3 4, 4 3 5; the next strip starts at
        // vertex 6. Another order of corners would turn the faces over.
        const int v = first + 2 * row;
        Indices.insert(Indices.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
    }
}

void CollisionMesh::Translate(Vector3 offset) {
    for (Vector3& vertex : Vertices) vertex += offset;
}

Vector3 CollisionMesh::Center() const {
    if (Vertices.empty()) return Vector3::zero;
    return std::accumulate(Vertices.begin(), Vertices.end(), Vector3::zero) / static_cast<float>(Vertices.size());
}

std::vector<Vector3> CollisionMesh::CalculateNormals() const {
    std::vector<Vector3> normals(Vertices.size());
    for (std::size_t i = 0; i < Indices.size(); i += 3) {
        const Vector3 normal =
            CalculateNormal(Vertices[Indices[i]], Vertices[Indices[i + 1]], Vertices[Indices[i + 2]]);
        // The triangle normals are summed without regard to area, so a small triangle counts as
        // much as a large one.
        for (std::size_t corner = i; corner < i + 3; ++corner) normals[Indices[corner]] += normal;
    }
    for (Vector3& normal : normals) normal = GetNormalizedWithZeroFailsafe(normal);
    return normals;
}

}  // namespace Brimvale
