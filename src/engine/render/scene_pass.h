#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/shader_program.h"
#include "engine/render/render_queue.h"

namespace Engine {

/// Draws a render queue into the bound target. All light is worked out per vertex: flat-shaded models lose
/// nothing by it, and a pixel costs hardly more than a copy.
class ScenePass {
public:
    ScenePass();

    /// `upsideDown` is for textures, whose first row is their top.
    void Draw(const RenderQueue& queue, bool withSky, bool upsideDown);

private:
    struct Shader {
        ShaderProgram Program;
        int ViewUniforms = -1;
        int ItemUniforms = -1;
        int FogColor = -1;
    };

    void SetView(const View& view, bool upsideDown);
    void SetMaterialState(const Material& material);
    void DrawItems(const RenderQueue& queue, RenderQueue::Pass pass);
    void DrawOne(const DrawItem& item);
    void DrawSky(const View& view);

    Shader plain;
    Shader textured;
    const Shader* current = nullptr;
    bool isUpsideDown = false;
    GpuMesh transient;
    Mesh sky;
    std::optional<Lighting> skyBuiltFor;
};

}  // namespace Engine
