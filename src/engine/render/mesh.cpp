/*
 * Assembles triangles on the CPU and brings them to the GPU when needed. MeshData collects
 * vertices and indices; Mesh takes them over through SetData, which checks them, recomputes the
 * bounds and marks the GPU copy as outdated. Bind uploads on the next use.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/render/model.h"
#include "engine/render/normal_matrix.h"
#include "engine/render/primitives.h"

namespace Engine {

void MeshData::AddTriangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c});
    Indices.insert(Indices.end(), {first, first + 1, first + 2});
}

// The corners go round the edge in order; the quad is split along a-c into a, b, c and c, d, a.
void MeshData::AddQuad(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, const MeshVertex& d) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

// `other` must not be this mesh, as adding vertices while walking through them would invalidate
// the loop.
void MeshData::Append(const MeshData& other, const Mat4& transform, const Vec4& tint) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    const glm::mat3 normalMatrix = NormalMatrix(transform);
    for (const MeshVertex& vertex : other.Vertices) {
        const Vec3 normal = normalMatrix * vertex.Normal;
        const float length = glm::length(normal);
        // A zero normal stays zero instead of being divided by its length, so glowing vertices
        // keep glowing.
        Vertices.push_back({Vec3(transform * Vec4(vertex.Position, 1)), length > 0 ? normal / length : normal,
                            vertex.Uv, Rgba8::From(vertex.Tint.Channels() * tint)});
    }
    // A mirror image has its corners the other way round.
    const std::size_t second = IsMirrored(transform) ? 2 : 1;
    for (std::size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
        Indices.insert(Indices.end(), {first + other.Indices[i], first + other.Indices[i + second],
                                       first + other.Indices[i + 3 - second]});
    }
}

void MeshData::Clear() {
    Vertices.clear();
    Indices.clear();
}

bool MeshData::IsValid() const {
    return Indices.size() % 3 == 0 &&
           std::ranges::all_of(Indices, [&](std::uint32_t index) { return index < Vertices.size(); });
}

// The name is set before the data, so that the exception from SetData can mention it.
Mesh::Mesh(MeshData data, std::string name) : Name(std::move(name)) {
    SetData(std::move(data));
}

std::shared_ptr<Mesh> Mesh::Load(const std::filesystem::path& file) {
    return std::make_shared<Mesh>(Model::Load(file)->Flattened(), file.stem());
}

void Mesh::SetData(MeshData newData) {
    // Checked before anything changes: after the exception the mesh still has its old triangles.
    // Empty data is valid.
    if (!newData.IsValid()) {
        throw std::invalid_argument("The indices of the mesh \"" + Name + "\" do not make triangles.");
    }
    data = std::move(newData);
    isUploaded = false;

    bounds = {};
    for (const MeshVertex& vertex : data.Vertices) bounds.Encapsulate(vertex.Position);
}

void Mesh::Bind() const {
    // Uploads again after SetData or once the GPU copy no longer exists, which the retained data
    // makes possible. No Bind follows the upload, so Upload is relied on to leave the mesh bound.
    if (isUploaded && gpu.Exists()) return gpu.Bind();
    gpu.Upload(data, GpuMesh::Usage::Lasting);
    isUploaded = true;
}

void ReadData(const DataNode& node, std::shared_ptr<Mesh>& mesh) {
    // The built-in shapes are compared first, so a model with one of their names cannot be
    // reached.
    for (const auto& primitive : {Primitives::Sphere(), Primitives::Cube(), Primitives::Plane()}) {
        if (node.IsString() && node.AsString() == primitive->Name) {
            mesh = primitive;
            return;
        }
    }
    Detail::ReadAsset(node, mesh);
}

}  // namespace Engine
