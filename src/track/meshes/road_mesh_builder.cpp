/*
 * Gathers quads in one MeshData and then hands them over to a mesh.
 */
#include "track/meshes/road_mesh_builder.h"

#include <utility>

namespace Brimvale {

int RoadMeshBuilder::Quad(const Corners<Engine::Vec3>& positions, const Corners<Engine::Vec2>& uvs,
                          const Corners<Engine::Vec3>& normals) {
    // Read before the quad is added, because afterwards the count would point past its vertices.
    const int first = VertexCount();
    const auto vertex = [&](std::size_t i) { return Engine::MeshVertex{positions[i], normals[i], uvs[i]}; };
    data.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
    return first;
}

void RoadMeshBuilder::Translate(Engine::Vec3 offset) {
    for (Engine::MeshVertex& vertex : data.Vertices) vertex.Position += offset;
}

void RoadMeshBuilder::ApplyToMesh(Engine::Mesh& mesh) {
    // The exchange puts empty data in place, so the same builder can start on another mesh.
    mesh.SetData(std::exchange(data, {}));
}

}  // namespace Brimvale
