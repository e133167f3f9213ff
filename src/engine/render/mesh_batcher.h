#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/model.h"

namespace Engine {

class GameObject;
class MeshRenderer;

/// Merges many still meshes into a few: one for each material and each square of a grid on the ground.
/// Smaller squares cull better; larger ones take fewer draw calls.
class MeshBatcher {
public:
    /// A `cellSize` of 0 merges without regard to place.
    explicit MeshBatcher(float cellSize = 0) : cellSize(cellSize) {}

    /// Materials that differ only in their tint share a mesh. `transform` is relative to the future parent.
    void Add(const MeshData& mesh, const Material& material, const Mat4& transform, Color tint = {});
    void Add(const Model& model, const Mat4& transform, Color tint = {});

    /// Makes a child of `parent` for each merged mesh, and starts afresh.
    std::vector<MeshRenderer*> Build(GameObject& parent);

private:
    using Key = std::tuple<std::size_t, int, int>;  ///< The material's index and the cell.

    float cellSize;
    std::vector<std::shared_ptr<Material>> materials;
    std::map<Key, MeshData> batches;
};

}  // namespace Engine
