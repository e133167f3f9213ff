/*
 * Keeps the overrides on a car's body by handle and shows the newest. Every change to the set
 * reassigns the body's materials, while ticking alters the shown material in place and needs no
 * reassignment.
 */
#include "race_view/effects/material_override_stack.h"

#include "engine/render/mesh_renderer.h"

namespace Brimvale {

MaterialOverrideStack::MaterialOverrideStack(const std::vector<Engine::MeshRenderer*>& carBodyMeshes) {
    // The materials found now are the ones put back later, so the stack must be built before
    // anything overrides them.
    for (Engine::MeshRenderer* renderer : carBodyMeshes) body.push_back({renderer, renderer->Material});
}

int MaterialOverrideStack::ApplyMaterialOverride(const MaterialOverride& matOverrideTemplate) {
    overrides.emplace(nextHandle, matOverrideTemplate.Instantiate());
    ApplyCurrentMaterialOverride();
    return nextHandle++;
}

void MaterialOverrideStack::UnapplyMaterialOverride(int handle) {
    overrides.erase(handle);
    ApplyCurrentMaterialOverride();
}

void MaterialOverrideStack::UpdateMaterialOverride(float deltaTime) {
    for (auto& [handle, override] : overrides) override.Tick(deltaTime);
}

void MaterialOverrideStack::ClearMaterialOverrides() {
    overrides.clear();
    ApplyCurrentMaterialOverride();
}

void MaterialOverrideStack::ApplyCurrentMaterialOverride() {
    // Numbering starts again once the stack is empty, so a handle must not be kept beyond that.
    if (overrides.empty()) nextHandle = 1;
    // If the newest override has no material, the car's own shows, even with others below.
    const auto current = overrides.empty() ? nullptr : overrides.rbegin()->second.Material();
    for (const BodyMesh& mesh : body) {
        if (mesh.Renderer) mesh.Renderer->Material = current ? current : mesh.OwnMaterial;
    }
}

}  // namespace Brimvale
