/*
 * Picks the main camera, turns a camera's settings into a view, and fills a queue with the
 * renderers on its layers. Collect and Sees both take their projection from CurrentView.
 * WorldToScreen and PixelsPerMeter work out the same picture by hand, so a change to the
 * projection has to be made in both places.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/environment.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"

namespace Engine {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : AllActive()) {
        // Cameras that draw to a texture do not count. At equal depth the later one in the list
        // wins.
        if (!camera->Target && (main == nullptr || camera->Depth >= main->Depth)) main = camera;
    }
    return main;
}

void Camera::Describe(Fields& fields) {
    fields("FieldOfView", FieldOfView);
    fields("Orthographic", Orthographic);
    fields("OrthographicSize", OrthographicSize);
    fields("Near", Near);
    fields("Far", Far);
    fields("Clear", Clear);
    fields("Background", Background);
    fields("Depth", Depth);
    fields("Layers", Layers);
    fields("ExcludedLayers", ExcludedLayers);
    fields("Light", Light);
}

void Camera::Render() {
    FrameRenderer::Current().DrawCamera(*this);
}

void Camera::Collect(RenderQueue& queue) const {
    queue.Begin(CurrentView());
    for (const Renderer* renderer : Renderer::AllActive()) {
        if (ShowsLayer(renderer->Object().Layer)) renderer->Submit(queue);
    }
    // Sorting has to wait until every renderer has submitted.
    queue.Sort();
}

bool Camera::ShowsLayer(const std::string& layer) const {
    // Exclusion wins: a layer named in both lists is not drawn.
    return (Layers.empty() || std::ranges::count(Layers, layer) > 0) && std::ranges::count(ExcludedLayers, layer) == 0;
}

View Camera::CurrentView() const {
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    // With a size of 5 on 1280 by 720, half the width is about 8.9 metres.
    const float halfWidth = OrthographicSize * aspect;
    const Environment* environment = Environment::Newest();
    // The light is the camera's own, else the newest environment's, else a default with FogEnd at
    // 0.
    return {Object().Position(), Object().Rotation(),
            Orthographic ? glm::orthoLH_NO(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, Near, Far)
                         : glm::perspectiveLH_NO(glm::radians(FieldOfView), aspect, Near, Far),
            Light.value_or(environment != nullptr ? environment->Light : Lighting{.FogEnd = 0})};
}

Vec2 Camera::PixelSize() const {
    return Target ? Vec2(Target->Width(), Target->Height()) : Input::Current().ScreenSize;
}

bool Camera::Sees(const Bounds& worldBounds) const {
    return Frustum(CurrentView().WorldToClip()).Intersects(worldBounds);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    // The conjugate undoes the rotation, as long as the quaternion has unit length.
    const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // Leaves before the perspective division by depth; the caller sees from z that x and y are no
    // pixels.
    if (local.z <= 0) return local;
    return {PixelSize() * 0.5f + Vec2(local.x, -local.y) * PixelsPerMeter(local.z), local.z};
}

float Camera::PixelsPerMeter(float depth) const {
    // At 720 pixels high, an orthographic size of 5 gives 72 pixels to a metre at any depth. A 60
    // degree view gives about 62 at 10 metres.
    const float halfHeight = Orthographic ? OrthographicSize : depth * std::tan(glm::radians(FieldOfView) / 2);
    return PixelSize().y / (2 * halfHeight);
}

}  // namespace Engine
