#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/image.h"

namespace Engine {

class DataNode;

struct MeshVertex {
    Vec3 Position{0, 0, 0};
    Vec3 Normal{0, 1, 0};  ///< A zero normal makes the vertex glow: it keeps its colour whatever the light.
    Vec2 Uv{0, 0};
    Rgba8 Tint{};  ///< Not premultiplied.
};

/// Triangles being put together. A triangle faces the side from which its corners run clockwise.
struct MeshData {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    void AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c);
    void AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d);
    /// Adds a transformed copy of `other`, its vertex colours multiplied by `tint`.
    void Append(const MeshData& other, const Mat4& transform, const Vec4& tint = Vec4(1));
    void Clear();
    /// Whether the indices make whole triangles of existing vertices.
    bool IsValid() const;
};

/// Triangles of one material. They stay readable, and go to the GPU when they are first drawn.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data, std::string name = {});

    /// All the triangles of a model file; see `Model::Flattened`.
    static std::shared_ptr<Mesh> Load(const std::filesystem::path& file);

    /// Throws `std::invalid_argument` unless the data is valid.
    void SetData(MeshData newData);
    const MeshData& Data() const { return data; }
    std::size_t TriangleCount() const { return data.Indices.size() / 3; }
    const Bounds& LocalBounds() const { return bounds; }

    /// Makes this the mesh that the next draw reads. Needs a context.
    void Bind() const;

    std::string Name;

private:
    MeshData data;
    Bounds bounds{};
    mutable GpuMesh gpu;
    mutable bool isUploaded = false;
};

/// In data, a mesh is the name of a model, or "Sphere", "Cube" or "Plane".
void ReadData(const DataNode& node, std::shared_ptr<Mesh>& mesh);

}  // namespace Engine
