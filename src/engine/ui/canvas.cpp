/*
 * Works out how a canvas's layout units map to pixels and reports the canvas to the display list
 * while it is enabled. Screen canvases share one scale taken from the window size; world canvases
 * are also placed and shrunk by their position before the main camera. DisplayList calls ToPixels
 * on each build, so no result is stored here.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/display_list.h"

namespace Engine::Ui {
namespace {

float PixelsPerUnit() {
    // At least one pixel each way keeps the scale above zero, since ScreenSizeInUnits divides by
    // it.
    const Vec2 screen = glm::max(Input::Current().ScreenSize, 1.0f);
    // The tighter direction decides: 2400x1080 gives min(1.25, 1) = 1, so the layout is 2400x1080
    // units.
    return std::min(screen.x / Canvas::kReferenceWidth, screen.y / Canvas::kReferenceHeight);
}

}  // namespace

Vec2 Canvas::ScreenSizeInUnits() {
    return Input::Current().ScreenSize / PixelsPerUnit();
}

Affine2 Canvas::UnitsToPixels() {
    return Affine2::Scaling(Vec2(PixelsPerUnit()));
}

std::optional<Affine2> Canvas::ToPixels() const {
    if (!World) return UnitsToPixels();

    constexpr float kNearest = 1;
    constexpr float kSmallestScale = 0.55f;
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreen(Object().Position());
    // Written as a negated test so that a NaN depth is rejected too.
    if (!(point.z > kNearest && point.z < MaxDistance)) return std::nullopt;
    // With a full-size distance of 20, depth 25 gives 0.8, while depth 40 gives 0.5 and is raised
    // to 0.55.
    const float scale = std::clamp(FullSizeDistance / point.z, kSmallestScale, 1.0f) * PixelsPerUnit();
    // Applied from right to left: centre the canvas on the origin, scale it, then move it to the
    // screen point.
    return Affine2::Translation(Vec2(point)) * Affine2::Scaling(Vec2(scale)) * Affine2::Translation(-WorldSize / 2.0f);
}

void Canvas::Describe(Fields& f) {
    f("order", Order);
    f("world", World);
    f("worldSize", WorldSize);
    f("fullSizeDistance", FullSizeDistance);
    f("maxDistance", MaxDistance);
    f.Shorthand("order");
}

void Canvas::OnEnable() {
    DisplayList::Current().AddCanvas(*this);
}

void Canvas::OnDisable() {
    DisplayList::Current().RemoveCanvas(*this);
}

void CanvasGroup::Describe(Fields& f) {
    f("alpha", Alpha);
    f("interactable", Interactable);
    f.Shorthand("alpha");
}

void CanvasGroup::Contribute(Traits& traits) {
    traits.Opacity *= Clamp01(Alpha);
    traits.Interactable &= Interactable;
}

}  // namespace Engine::Ui
