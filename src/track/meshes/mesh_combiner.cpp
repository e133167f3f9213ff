/*
 * Gathers the mesh renderers below an object at start, appends their geometry to one mesh in that
 * object's own space, and hides the parts it has taken over.
 */
#include "track/meshes/mesh_combiner.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"

namespace Brimvale {

using Engine::MeshRenderer;

void MeshCombiner::Describe(Engine::Fields& fields) {
    fields("SupportedMeshes", SupportedMeshes);
}

void MeshCombiner::Start() {
    std::vector<MeshRenderer*> parts = Object().GetComponentsInChildren<MeshRenderer>();
    // The object's own renderer is left out, or its object would be deactivated in the loop below,
    // and the combined mesh with it.
    std::erase_if(parts, [this](const MeshRenderer* part) { return &part->Object() == &Object(); });

    const Engine::Mat4 worldToLocal = glm::inverse(Object().WorldMatrix());
    Engine::MeshData combined;
    for (MeshRenderer* part : parts) {
        if (SupportedMeshes.empty()) {
            Engine::Log::Warning(
                "Mesh is not in the list of supported meshes for combine, using instance mesh directly, but combine is "
                "likely to fail.");
        }
        const auto& mesh = SupportedMeshes.empty() ? part->Mesh : SupportedMeshes.front();
        // A part's matrix takes its vertices to the world and worldToLocal brings them into this
        // object's space, so the combined mesh appears where the parts stood.
        if (mesh) combined.Append(mesh->Data(), worldToLocal * part->Object().WorldMatrix());
        part->Object().SetActive(false);
    }

    MeshRenderer* renderer = Object().GetComponent<MeshRenderer>();
    if (!renderer) renderer = &Object().AddComponent<MeshRenderer>();
    renderer->Mesh = std::make_shared<Engine::Mesh>(std::move(combined), Object().Name + " Mesh");
    renderer->Material = parts.empty() ? nullptr : parts.front()->Material;
}

}  // namespace Brimvale
