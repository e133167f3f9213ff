/*
 * Joins the UI to the engine: it feeds input to the touch router, paints the display list and
 * registers the component types. `Draw` goes through the list in order, skips what cannot be seen
 * and keeps at most one clip of its own on the painter, replaced when the next shown item has
 * another.
 */
#include "engine/ui/ui_system.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/display_list.h"
#include "engine/ui/label.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_router.h"

namespace Engine::Ui {
namespace {

/// Shadows and outlines reach beyond an object's rectangle, by at most this many pixels.
constexpr float kOverhang = 64;

bool Shows(const DisplayItem& item) {
    // Grown after the change to pixels, so the overhang does not scale with the item.
    const Rect bounds = item.ToPixels.Apply(Rect::FromSize({0, 0}, item.Size)).Grown(kOverhang);
    // A determinant of 0 means that the item is flattened to a line or a point.
    return item.Parts.Draws && item.Parts.Opacity > 0 && item.Size.x > 0 && item.Size.y > 0 &&
           item.ToPixels.Determinant() != 0 && !bounds.Intersection(item.Clip).IsEmpty();
}

}  // namespace

void ProcessInput() {
    // The router holds the gestures under way, so the same one has to serve from call to call.
    Scene::Current().Shared<TouchRouter>().Route(Input::Current());
}

void Draw(Painter& painter) {
    std::optional<Rect> clip;
    for (const DisplayItem& item : DisplayList::Current().Build()) {
        if (!Shows(item)) continue;
        if (clip != item.Clip) {
            if (clip) painter.PopClip();
            // Clips are in pixels, so the last item's transform must not apply to them.
            painter.SetTransform({});
            painter.PushClip(clip.emplace(item.Clip));
        }
        painter.SetTransform(item.ToPixels);
        painter.SetOpacity(item.Parts.Opacity);
        ForEachElement(*item.Object,
                       [&](Element& element) { LogExceptions([&] { element.Draw(painter, item.Size); }); });
    }
    if (clip) painter.PopClip();
}

void RegisterComponents() {
    ComponentRegistry::Shared()
        .Add<Animator, RectTransform, Canvas, CanvasGroup, Mask, Row, Column, Grid, ScrollView, Panel, Image, RawImage,
             Label, Button, Toggle, Slider, InputField>();
}

}  // namespace Engine::Ui
