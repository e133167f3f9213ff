/*
 * Draws the active cameras in order and then the UI on top of them. Each camera fills the one
 * shared queue, clears its target as its clear mode asks, and hands the queue to the scene pass.
 * Exceptions are logged per camera and for the UI, so one failure does not stop the rest of the
 * frame.
 */
#include "engine/render/frame_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gl/gpu.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

constexpr Color kEmptyScreen{0, 0, 0, 1};

void BindTarget(const RenderTexture* texture, glm::ivec2 size) {
    if (texture != nullptr) {
        texture->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // The viewport is not part of a framebuffer, so it has to be set with each change of target.
    glViewport(0, 0, size.x, size.y);
}

void ClearTarget(Color color, GLbitfield buffers) {
    // Colours are stored multiplied by their alpha, to match the blend function set in
    // `Gpu::OnContextCreated`: (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

}  // namespace

FrameRenderer& FrameRenderer::Current() {
    return Scene::Current().Shared<FrameRenderer>();
}

void FrameRenderer::DrawFrame() {
    if (!Gpu::IsAvailable()) return;
    statistics = {};
    const glm::ivec2 screen(Input::Current().ScreenSize);
    const auto fillsScreen = [](const Camera* camera) {
        return !camera->Target && camera->Clear != ClearMode::DepthOnly;
    };
    // If every camera draws to a texture or clears only depth, nothing else would remove the
    // previous picture from the screen.
    if (std::ranges::none_of(Camera::AllActive(), fillsScreen)) {
        BindTarget(nullptr, screen);
        ClearTarget(kEmptyScreen, GL_COLOR_BUFFER_BIT);
    }

    SortCameras();
    for (const Ref<Camera>& camera : cameras) {
        // `cameras` is a copy of the active list, so callbacks may change that list during the
        // loop. The reference is tested because an earlier callback may have destroyed the camera.
        if (camera) LogExceptions([&] { DrawCamera(*camera); });
    }

    BindTarget(nullptr, screen);
    painter.Begin(screen.x, screen.y);
    LogExceptions([&] { Ui::Draw(painter); });
    painter.End();
}

void FrameRenderer::SortCameras() {
    cameras.assign(Camera::AllActive().begin(), Camera::AllActive().end());
    std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) {
        // False sorts before true, so cameras with a target come first and their textures are
        // ready for those on the screen. Equal depths fall back to the instance id, which keeps
        // the order the same from frame to frame.
        return std::tuple(camera->Target == nullptr, camera->Depth, camera->InstanceId());
    });
}

void FrameRenderer::DrawCamera(Camera& camera) {
    if (!Gpu::IsAvailable()) return;
    // Runs before the queue is filled and the target bound, so its changes to the scene show in
    // this picture.
    camera.PreRender(camera);
    camera.Collect(queue);
    statistics.DrawCalls += queue.Entries().size();
    for (const RenderQueue::Entry& entry : queue.Entries()) statistics.Triangles += queue.ItemOf(entry).IndexCount / 3;

    const bool withSky = camera.Clear == ClearMode::Sky && (camera.Light || Environment::Newest() != nullptr);
    // The sky takes the place of a colour clear. A camera that asks for sky when there is no
    // lighting gets its background colour instead.
    const bool withColor = camera.Clear != ClearMode::DepthOnly && !withSky;
    BindTarget(camera.Target.get(), camera.PixelSize());
    ClearTarget(camera.Background, GL_DEPTH_BUFFER_BIT | (withColor ? GL_COLOR_BUFFER_BIT : 0));
    scenePass.Draw(queue, withSky, /*upsideDown=*/camera.Target != nullptr);
    camera.PostRender(camera);
}

}  // namespace Engine
