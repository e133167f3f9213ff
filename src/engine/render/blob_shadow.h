#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// A soft dark patch in its object's XZ plane, to be put on the ground under something.
class BlobShadow : public Renderer {
public:
    /// For baking the shadows of scenery: adds the same patch to a mesh, to be drawn with `DefaultMaterial`.
    static void Append(MeshData& mesh, const Mat4& transform, Vec2 size, float softness, Color color);
    static const Engine::Material& DefaultMaterial();

    void Submit(RenderQueue& queue) const override;
    void Describe(Fields& fields) override;

    Vec2 Size{2, 2};        ///< Width and length, in metres, out to where it has faded.
    float Softness = 0.5f;  ///< The width of the fading rim, in metres. Half the size makes it round.
    Color Tint{0.05f, 0.04f, 0.14f, 0.5f};
};

}  // namespace Engine
