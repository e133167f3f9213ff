#pragma once

#include <array>

#include "engine/render/mesh.h"

namespace Brimvale {

/// Collects the quads of one road mesh.
class RoadMeshBuilder {
public:
    template <typename T>
    using Corners = std::array<T, 4>;

    /// The corners run clockwise, seen from the front. Returns the index of the first vertex.
    int Quad(const Corners<Engine::Vec3>& positions, const Corners<Engine::Vec2>& uvs,
             const Corners<Engine::Vec3>& normals);
    int VertexCount() const { return static_cast<int>(data.Vertices.size()); }
    void Translate(Engine::Vec3 offset);
    void Clear() { data.Clear(); }
    /// Hands the quads over, which leaves this builder empty.
    void ApplyToMesh(Engine::Mesh& mesh);

private:
    Engine::MeshData data;
};

}  // namespace Brimvale
