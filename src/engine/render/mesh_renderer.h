#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh where its object is. An object with several materials has one of these for each.
class MeshRenderer : public Renderer {
public:
    static MeshRenderer& AddTo(GameObject& object, std::shared_ptr<Engine::Mesh> mesh,
                               std::shared_ptr<Engine::Material> material);

    void Submit(RenderQueue& queue) const override;
    void Describe(Fields& fields) override;
    /// Empty without a mesh.
    Bounds WorldBounds() const;

    std::shared_ptr<Engine::Mesh> Mesh;
    float DrawDistance = 0;  ///< Metres from the camera to its bounds beyond which it is left out; 0 for no limit.
};

}  // namespace Engine
