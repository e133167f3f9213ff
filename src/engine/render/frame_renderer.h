#pragma once

#include <vector>

#include "engine/render/painter.h"
#include "engine/render/scene_pass.h"
#include "engine/scene/ref.h"

namespace Engine {

class Camera;

/// Draws a frame of the current scene: the cameras that draw into textures, those that draw to the screen, the UI.
class FrameRenderer {
public:
    /// What the cameras handed to the GPU in the last frame.
    struct Statistics {
        std::size_t DrawCalls = 0;
        std::size_t Triangles = 0;
    };

    static FrameRenderer& Current();

    /// Both do nothing without a GL context.
    void DrawFrame();
    void DrawCamera(Camera& camera);
    const Statistics& LastFrame() const { return statistics; }

private:
    void SortCameras();

    ScenePass scenePass;
    RenderQueue queue;
    Painter painter;
    std::vector<Ref<Camera>> cameras;
    Statistics statistics;
};

}  // namespace Engine
