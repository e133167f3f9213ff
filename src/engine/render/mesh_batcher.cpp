/*
 * Merges many meshes into few by baking transform and tint into the vertices. Add sorts triangles
 * by material and ground cell, and Build turns each group into a child object and empties the
 * batcher.
 */
#include "engine/render/mesh_batcher.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"

namespace Engine {

void MeshBatcher::Add(const MeshData& mesh, const Material& material, const Mat4& transform, Color tint) {
    Material untinted = material;
    // The tint moves into the vertex colours, so materials that differ only in tint share a batch.
    untinted.Tint = {};
    auto known = std::ranges::find_if(materials, [&](const auto& other) { return *other == untinted; });
    if (known == materials.end()) known = materials.insert(known, std::make_shared<Material>(untinted));

    // The mesh's origin picks the cell for all of it, and height is ignored. Rounding down keeps
    // cells even across zero: at size 10, x = -5 falls in cell -1 and 5 in cell 0.
    const glm::ivec3 cell = cellSize > 0 ? glm::ivec3(glm::floor(Vec3(transform[3]) / cellSize)) : glm::ivec3(0);
    batches[{known - materials.begin(), cell.x, cell.z}].Append(mesh, transform, (material.Tint * tint).Rgba());
}

void MeshBatcher::Add(const Model& model, const Mat4& transform, Color tint) {
    model.ForEachPart(transform, [&](const Model::Part& part, const Mat4& partTransform) {
        Add(part.Geometry->Data(), *part.Look, partTransform, tint);
    });
}

std::vector<MeshRenderer*> MeshBatcher::Build(GameObject& parent) {
    std::vector<MeshRenderer*> renderers;
    for (auto& [key, triangles] : batches) {
        GameObject& object = GameObject::Create("Batch" + std::to_string(renderers.size()), &parent);
        object.Layer = parent.Layer;
        triangles.Vertices.shrink_to_fit();
        auto mesh = std::make_shared<Mesh>(std::move(triangles), object.Name);
        renderers.push_back(&MeshRenderer::AddTo(object, std::move(mesh), materials[std::get<0>(key)]));
    }
    batches.clear();
    // The batch keys are positions in this list, so both are cleared together.
    materials.clear();
    return renderers;
}

}  // namespace Engine
