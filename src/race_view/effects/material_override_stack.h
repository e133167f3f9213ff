#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "race_view/effects/material_override.h"

namespace Engine {
class MeshRenderer;
}

namespace Brimvale {

/// The material overrides on one car. The one applied last shows; without any, the car has its own materials.
class MaterialOverrideStack {
public:
    MaterialOverrideStack() = default;
    explicit MaterialOverrideStack(const std::vector<Engine::MeshRenderer*>& carBodyMeshes);

    /// Returns the handle to remove it by.
    int ApplyMaterialOverride(const MaterialOverride& matOverrideTemplate);
    void UnapplyMaterialOverride(int handle);
    /// Hidden overrides play on too.
    void UpdateMaterialOverride(float deltaTime);
    void ClearMaterialOverrides();

private:
    struct BodyMesh {
        Engine::Ref<Engine::MeshRenderer> Renderer;
        std::shared_ptr<Engine::Material> OwnMaterial;
    };

    void ApplyCurrentMaterialOverride();

    std::vector<BodyMesh> body;
    std::map<int, MaterialOverride> overrides;  ///< Handles rise, so the last is the newest.
    int nextHandle = 1;
};

}  // namespace Brimvale
