#pragma once

#include <array>
#include <vector>

#include "foundation/vector3.h"

namespace Brimvale {

/// A triangle mesh under construction, made of separate strips.
struct CollisionMesh {
    /// A strip crosses a road piece in this many rows: at its start, its middle and its end.
    static constexpr int RowsPerStrip = 3;

    /// The two sides of a strip in one row.
    struct Rung {
        Math::Vector3 Right;
        Math::Vector3 Left;
    };

    /// Adds each rung's right and then its left vertex, and triangles that face up.
    void AddStrip(const std::array<Rung, RowsPerStrip>& rungs);
    void Translate(Math::Vector3 offset);
    /// The mean of the vertices; zero without any.
    Math::Vector3 Center() const;
    /// Per vertex, the mean direction of its triangles.
    std::vector<Math::Vector3> CalculateNormals() const;

    std::vector<Math::Vector3> Vertices;
    std::vector<int> Indices;  ///< Three per triangle.
};

}  // namespace Brimvale
